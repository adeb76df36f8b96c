/*
 * Builds the sprites of a maze seen from above out of small 3D models: floor, shelves, gate,
 * crumbs, cheese, mouse, bags and eyes. Each public function passes a drawing to FromAbove, which
 * turns it to face the camera and builds the mesh; animated things return their frames in playing
 * order. In the drawings x runs across the screen, z up it, and y towards the viewer, so a part
 * with a greater y covers those below. One maze cell measures 1 by 1.
 */
#include "content/minigames/maze_art.h"

#include "content/art/palette.h"
#include "engine/core/random.h"
#include "engine/render/mesh_builder.h"

namespace dunholt::maze_art {
namespace {

using namespace palette;
using Drawing = std::function<void(MeshBuilder&)>;

// Models are made as usual, standing on y = 0, and then laid so that the camera looks down on them
// with their +z at the top of the screen.
WorldSprite FromAbove(const Drawing& draw) {
  MeshBuilder m;
  m.Turned(kZero, {-90, 0, 0}, [&] { draw(m); });
  return m.Build();
}

// Fills one cell with four equal items. The colour is drawn first and the kind second, once per
// cell, so adding or reordering draws changes the goods on every shelf.
void Goods(MeshBuilder& m, Vec3 cell, RandomSource& random) {
  constexpr Color kColors[] = {kRed, kOrange, kYellow, kLime, kSky, kPink, kPurple, kSnow};
  const Color color = kColors[random.Range(0, std::ssize(kColors))];
  const int kind = random.Range(0, 3);
  for (const Vec3 corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, -1), Vec3(1, 0, 1)}) {
    const Vec3 place = cell + corner * 0.17f;
    if (kind == 0) m.Sphere(place, 0.15f, Glossy(color));
    if (kind == 1) m.Box(place, {0.28f, 0.2f, 0.28f}, color, 0.04f);
    if (kind != 2) continue;
    m.Cylinder(place, 0.15f, 0.1f, color, 8);
    // The lid is narrower but taller than the can, 0.14 against 0.1, so it shows as a silver disc
    // with a coloured rim.
    m.Cylinder(place, 0.08f, 0.14f, kSilver, 8);
  }
}

// The mouse faces +x. wag runs from -1 to 1 and moves only the tail and the feet.
void Mouse(MeshBuilder& m, float wag) {
  const Color fur = Color::Hex(0xF4EEE6);
  m.Pipe({{-0.3f, 0.2f, 0}, {-0.5f, 0.2f, wag * 0.14f}, {-0.72f, 0.2f, -wag * 0.1f}}, 0.035f,
         kPink);
  m.Ellipsoid({-0.02f, 0.2f, 0}, {0.4f, 0.3f, 0.35f}, fur, 14);
  m.Ellipsoid({0.28f, 0.3f, 0}, {0.28f, 0.2f, 0.2f}, fur, 12);
  m.Sphere({0.55f, 0.36f, 0}, 0.07f, kCoral);
  for (const float side : {-1.f, 1.f}) {
    m.Cylinder({0.06f, 0.5f, side * 0.27f}, 0.19f, 0.03f, kStone, 12);
    m.Cylinder({0.07f, 0.52f, side * 0.27f}, 0.13f, 0.03f, kPink, 12);
    m.Sphere({0.36f, 0.48f, side * 0.1f}, 0.05f, kInk);
    // The feet of the two sides move in opposite directions: at wag 1 one is at x = 0 and the
    // other at -0.24, and at -1 they swap.
    m.Sphere({-0.12f + side * wag * 0.12f, 0.05f, side * 0.37f}, 0.08f, kPink);
  }
}

// A paper bag with a serrated top and two handles, leaning a little.
void BagShape(MeshBuilder& m, Paint paper, float lean) {
  m.Turned(kZero, {0, lean, 0}, [&] {
    MeshBuilder::Outline outline{{0.38f, -0.45f}, {-0.38f, -0.45f}};
    // Nine points from -0.44 to 0.44 alternate between 0.35 and 0.25, giving five teeth. They run
    // left to right, closing the outline that began along the bottom from right to left.
    for (int i = 0; i <= 8; ++i) outline.push_back({-0.44f + 0.11f * i, i % 2 ? 0.25f : 0.35f});
    m.Pipe({{-0.2f, 0.05f, 0.2f},
            {-0.15f, 0.05f, 0.5f},
            {0, 0.05f, 0.57f},
            {0.15f, 0.05f, 0.5f},
            {0.2f, 0.05f, 0.2f}},
           0.04f, kCream);
    m.Prism(outline, 0.1f, 0.2f, paper);
    // paper is a copy, so darkening it for the fold leaves the caller's colour alone. The fold is
    // 0.01 higher than the bag, or the two faces would flicker.
    paper.color = paper.color.Darker(0.2f);
    m.Prism({{-0.38f, -0.45f}, {0.38f, -0.45f}, {0.24f, -0.3f}, {-0.24f, -0.3f}}, 0.1f, 0.21f,
            paper);
  });
}

}  // namespace

WorldSprite Floor(glm::ivec2 cells) {
  return FromAbove([cells](MeshBuilder& m) {
    for (int x = 0; x < cells.x; ++x) {
      for (int z = 0; z < cells.y; ++z) {
        // Centres the grid on the origin: four cells lie at -1.5, -0.5, 0.5 and 1.5.
        const Vec2 place = Vec2(x, z) - Vec2(cells - 1) / 2.f;
        m.Tile({place.x, -0.2f, place.y}, {1, 1}, Unlit(kNavy.Darker((x + z) % 2 ? 0.3f : 0.22f)));
      }
    }
  });
}

WorldSprite Shelving(glm::ivec2 cells, int variety) {
  return FromAbove([=](MeshBuilder& m) {
    const Vec2 size(cells);
    // The shelf is 0.04 smaller than its cells, which leaves a thin gap between neighbours. The
    // darker panel is smaller still and slightly higher, so the brand colour remains as a rim.
    m.Prism(RoundedRectangle(size - 0.04f, 0.16f, 3), 0, 0.3f, kBrand);
    m.Prism(RoundedRectangle(size - 0.22f, 0.09f, 3), 0, 0.32f, kBrandDark);
    // The variety is the seed, so the same size and variety give the same goods each time.
    RandomSource random(variety);
    for (int x = 0; x < cells.x; ++x) {
      for (int z = 0; z < cells.y; ++z) {
        const Vec2 place = Vec2(x, z) - (size - 1.f) / 2.f;
        m.Edit([](Vertex& vertex) { vertex.color = Lerp(vertex.color, kBrandDark, 0.35f); },
               [&] {
                 Goods(m, {place.x, 0.35f, place.y}, random);
               });
      }
    }
  });
}

WorldSprite Gate() {
  return FromAbove([](MeshBuilder& m) {
    for (int i = 0; i < 5; ++i) {
      // Five blocks of 0.2 fill the cell from -0.5 to 0.5, with red at both ends.
      m.Box({-0.4f + 0.2f * i, 0, 0.2f}, {0.2f, 0.1f, 0.2f}, i % 2 ? kSnow : kRed);
    }
  });
}

WorldSprite Crumb() {
  return FromAbove([](MeshBuilder& m) { m.Cylinder(kZero, 0.13f, 0.05f, Unlit(kYellow), 5); });
}

WorldSprite Cheese() {
  return FromAbove([](MeshBuilder& m) {
    m.Prism({{-0.4f, -0.26f}, {0.38f, -0.26f}, {0.38f, 0.08f}, {0.22f, 0.34f}, {-0.4f, 0.04f}}, 0,
            0.05f, Unlit(kGold));
    // The upper face lies just above the body and repeats its corner points, so the edges line up.
    m.Prism({{-0.4f, 0.04f}, {0.38f, 0.08f}, {0.22f, 0.34f}}, 0, 0.06f, Unlit(kButter));
    for (const Vec3 hole :
         {Vec3(-0.2f, 0, -0.1f), Vec3(0.04f, 0, -0.15f), Vec3(0.24f, 0, -0.05f)}) {
      m.Cylinder(hole, 0.065f, 0.06f, Unlit(kOak), 8);
    }
  });
}

std::vector<WorldSprite> MouseRunning() {
  std::vector<WorldSprite> frames;
  // The middle pose comes twice, so the legs swing there and back and the cycle repeats without a
  // jump.
  for (const float wag : {-1.f, 0.f, 1.f, 0.f}) {
    frames.push_back(FromAbove([wag](MeshBuilder& m) { Mouse(m, wag); }));
  }
  return frames;
}

std::vector<WorldSprite> MouseFainting() {
  constexpr int kFrames = 14;
  std::vector<WorldSprite> frames;
  for (int frame = 0; frame < kFrames; ++frame) {
    // Runs from 0 to 13/14 and never reaches 1, so the last frame still holds a tiny mouse and no
    // model is scaled to zero.
    const float gone = static_cast<float>(frame) / kFrames;
    frames.push_back(FromAbove([gone](MeshBuilder& m) {
      m.At(kZero, 720 * gone, [&] {
        m.Scaled(Vec3(1 - gone), [&] { Mouse(m, 0); });
        // The five sparks are outside Scaled: they shrink through their radius while moving
        // outwards from 0.4, and turn with the mouse.
        m.Around(5, [&] {
          m.Sphere({0, 0.6f, 0.4f + gone * 0.4f}, 0.1f * (1 - gone), Unlit(kButter), 4);
        });
      });
    }));
  }
  return frames;
}

std::vector<WorldSprite> Bag() {
  // The paper is Tinted() here, whereas CrumpledBag below takes its colours as arguments.
  return {FromAbove([](MeshBuilder& m) { BagShape(m, Unlit(Tinted()), -6); }),
          FromAbove([](MeshBuilder& m) { BagShape(m, Unlit(Tinted()), 6); })};
}

std::vector<WorldSprite> CrumpledBag(Color first, Color second) {
  const auto frame = [](Color paper, float lean) {
    return FromAbove([=](MeshBuilder& m) {
      // Only the bag is squashed. The face is drawn afterwards at its own size, above y = 0.21,
      // where the bag ends.
      m.Scaled({0.9f, 1, 0.85f}, [&] { BagShape(m, Unlit(paper), lean); });
      m.Mirrored([&] {
        m.Pipe({{0.26f, 0.3f, 0.12f}, {0.1f, 0.3f, 0.04f}, {0.26f, 0.3f, -0.04f}}, 0.035f, kInk);
      });
      m.Cylinder({0, 0.25f, -0.16f}, 0.07f, 0.02f, kInk, 8);
    });
  };
  return {frame(first, -14), frame(second, 14)};
}

WorldSprite Eyes(Vec2 looking) {
  return FromAbove([looking](MeshBuilder& m) {
    for (const float x : {-0.17f, 0.17f}) {
      m.Cylinder({x, 0.3f, 0}, 0.15f, 0.02f, Unlit(kSnow), 12);
      // For a direction no longer than 1 the pupil stays inside the white: 0.06 of shift plus a
      // radius of 0.08 is 0.14, against 0.15. looking.y goes to z, which is up on the screen.
      m.Cylinder({x + looking.x * 0.06f, 0.33f, looking.y * 0.06f}, 0.08f, 0.02f, Unlit(kInk), 10);
    }
    m.Mirrored([&] { m.Tube({0.05f, 0.4f, 0.11f}, {0.32f, 0.4f, 0.2f}, 0.035f, kInk); });
  });
}

}  // namespace dunholt::maze_art
