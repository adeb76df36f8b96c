/*
 * Builds the trash can, the open/closed sign, the elevator and the computer desk from simple
 * shapes. Those with a root start from AddTappable, which places them on the plan with a layer and
 * a collider, and then get their meshes as children. A part that moves is an object of its own,
 * with its mesh drawn around the point it turns about, so the positions of the lid and the board
 * must agree with the drawing functions. The words on the sign are painted when it is shown, not
 * when it is built.
 */
#include "content/town/store_props.h"

#include "content/art/palette.h"
#include "content/town/scenery.h"
#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/localisation.h"
#include "framework/layers.h"

namespace dunholt {
namespace {

using namespace palette;

constexpr Vec3 kLidHinge{0, 0.96f, -0.36f};
// Halfway up the hoop, which runs from 1.17 to 1.83. The stand is shifted back by the same amount
// in AddStoreSignModel.
constexpr Vec3 kBoardCenter{0, 1.5f, 0};
// Half the width is 0.43, and the inner edge of the hoop is at about 0.49, so the board can spin
// without touching it.
constexpr Vec2 kBoardSize{0.86f, 0.46f};

SceneObject& AddTappable(SceneObject& store, std::string name, const plan::Spot& spot, Vec3 size) {
  SceneObject& root = plan::AddAt(store, std::move(name), spot);
  root.layer = layers::kTappable;
  town::MakeSolid(root, size);
  return root;
}

void TrashBin(MeshBuilder& m) {
  m.Taper({0, 0.07f, 0}, {0.58f, 0.54f}, {0.72f, 0.68f}, 0.83f, kGreen.Darker(0.1f));
  m.Box({0, 0.91f, 0}, {0.79f, 0.09f, 0.75f}, kForest, 0.025f);
  // The rim is a solid box whose top is at 0.955. This dark tile 3 mm above it passes for the
  // opening once the lid is up.
  m.Tile({0, 0.958f, 0}, {0.66f, 0.62f}, kInk);
  m.Tube({-0.3f, 0.94f, -0.42f}, {0.3f, 0.94f, -0.42f}, 0.022f, kCharcoal);
  m.Mirrored([&] {
    m.Tube({0.3f, 0.12f, -0.22f}, {0.37f, 0.12f, -0.22f}, 0.12f, kInk, 10);
    m.Tube({0.3f, 0.12f, -0.22f}, {0.38f, 0.12f, -0.22f}, 0.05f, kSilver);
    m.Box({0.22f, 0.04f, 0.2f}, {0.1f, 0.08f, 0.1f}, kCharcoal);
  });
  // The front of the bin leans outwards by 0.07 over a height of 0.83, which is about 4.8 degrees.
  // At this height its surface is at about z = 0.31, so the badge lies parallel to it and just in
  // front.
  m.Turned({0, 0.55f, 0.315f}, {4.8f, 0, 0}, [&] {
    m.Disc(kZero, 0.2f, kSnow, 16);
    m.Label({0, 0, 0.003f}, {0.31f, 0.31f}, "♻️");
  });
  m.ShadeFoot();
}

void TrashLid(MeshBuilder& m) {
  m.Box({0, 0.03f, 0.36f}, {0.81f, 0.06f, 0.77f}, kGreen, 0.025f);
  m.Taper({0, 0.06f, 0.36f}, {0.68f, 0.64f}, {0.56f, 0.52f}, 0.05f, kGreen);
  m.Box({0, 0.04f, 0.76f}, {0.24f, 0.03f, 0.06f}, kForest);
}

// The lid flies open in 0.18 seconds, sags a little, falls shut at 0.82 and bounces once by 9
// degrees. The track finds its object by the name "Lid", and the last key is at the clip's length,
// so the lid ends closed.
std::shared_ptr<const Rig> LidRig() {
  auto rig = std::make_shared<Rig>();
  rig->Add({.name = "Action", .length = 1.05f, .fade = 0.05f})
      .Turn("Lid", {{0, kZero},
                    {0.18f, {-80, 0, 0}},
                    {0.6f, {-74, 0, 0}},
                    {0.82f, kZero},
                    {0.93f, {-9, 0, 0}},
                    {1.05f, kZero}});
  return rig;
}

// A hoop on a post, which the board spins inside.
void SignStand(MeshBuilder& m) {
  // Each pair is a radius and a height: a wide foot that narrows to a post, ending at 1.17 where
  // the hoop begins.
  m.Lathe(kZero, {{0.26f, 0}, {0.26f, 0.04f}, {0.06f, 0.12f}, {0.035f, 0.3f}, {0.035f, 1.17f}},
          kBrandDark, 10);
  m.Mirrored([&] {
    m.Pipe({{0, 1.17f, 0},
            {0.4f, 1.17f, 0},
            {0.51f, 1.27f, 0},
            {0.51f, 1.73f, 0},
            {0.4f, 1.83f, 0},
            {0, 1.83f, 0}},
           0.022f, kBrandDark);
  });
  // The thin rod on the axis from the bottom of the hoop to its top is what the board appears to
  // turn on.
  m.Tube({0, 1.17f, 0}, {0, 1.83f, 0}, 0.012f, Glossy(kGold));
  m.Sphere({0, 1.88f, 0}, 0.045f, Glossy(kGold));
}

// The cache knows a face by its word alone and not by its colour, so a given word must always be
// asked for in the same colour.
MeshPtr SignFace(const std::string& word, Color color) {
  return CachedMesh("StoreSign/" + word, [&](MeshBuilder& m) {
    m.Extrude(RoundedRectangle(kBoardSize, 0.09f), -0.02f, 0.02f, kSnow);
    // 0.06 smaller in both directions, which leaves a white border of 0.03. It is also 4 mm
    // thicker on each side than the white board, so its colour shows in front.
    m.Extrude(RoundedRectangle(kBoardSize - 0.06f, 0.065f), -0.024f, 0.024f, color);
    // Drawn twice, half a turn apart, so the word reads correctly from both sides and is not seen
    // mirrored from behind.
    m.Around(2, [&] { m.Label({0, 0, 0.027f}, {0.7f, 0.31f}, word, kSnow); });
  });
}

// Paints the sign's words in the player's language, and again after every change of it.
class SignWords : public Component {
 public:
  SignWords(MeshRenderer& open, MeshRenderer& closed) : open_(open), closed_(closed) {}

 private:
  // The renderers start without a mesh, so the first painting is done here at once and does not
  // wait for a change of language.
  void Shown() override {
    Paint();
    Listen(Localisation::LanguageChanged(), &SignWords::Paint);
  }

  // Paints both faces, the one that is switched off too, so turning the sign over needs no new
  // painting.
  void Paint() {
    open_->SetMesh(SignFace(Localisation::Translate("HUD/Open"), kGreen));
    closed_->SetMesh(SignFace(Localisation::Translate("HUD/Closed"), kRed));
  }

  Ref<MeshRenderer> open_;
  Ref<MeshRenderer> closed_;
};

void Elevator(MeshBuilder& m) {
  m.Box({0, 2.34f, 0.06f}, {1.8f, 0.2f, 0.14f}, kBrandDark, 0.02f);
  m.Panel({0, 1.12f, 0.045f}, {1.5f, 2.24f}, kInk);
  // Drawn for one side and mirrored. A door leaf reaches from x = 0.01 to 0.72, so between the two
  // a slit of 0.02 shows the dark panel behind, and the jamb goes on from 0.72 to the full half
  // width of 0.9.
  m.Mirrored([&] {
    m.Box({0.81f, 1.13f, 0.06f}, {0.18f, 2.26f, 0.14f}, kBrandDark, 0.02f);
    m.Box({0.365f, 1.13f, 0.05f}, {0.71f, 2.22f, 0.05f}, Glossy(kSilver));
    m.Panel({0.365f, 1.55f, 0.078f}, {0.5f, 1.05f}, Glossy(kSilver.Lighter(0.4f)));
    m.Panel({0.365f, 0.5f, 0.078f}, {0.5f, 0.7f}, Glossy(kSteel.Lighter(0.3f)));
  });
  m.Box({0, 2.6f, 0.04f}, {0.6f, 0.26f, 0.08f}, kCharcoal, 0.02f);
  m.Label({-0.12f, 2.6f, 0.083f}, {0.2f, 0.2f}, "☕");
  m.Polygon({{0.06f, 2.54f, 0.083f}, {0.2f, 2.54f, 0.083f}, {0.13f, 2.67f, 0.083f}}, Unlit(kGold));
  m.Box({-1.08f, 1.25f, 0.02f}, {0.14f, 0.28f, 0.04f}, Glossy(kSteel), 0.012f);
  m.Disc({-1.08f, 1.31f, 0.043f}, 0.035f, Unlit(kYellow));
  m.Disc({-1.08f, 1.19f, 0.043f}, 0.035f, kSnow);
}

// The shop's ordering page.
void Screen(MeshBuilder& m) {
  // The front of the casing is at z = 0.005, and the layers follow at 0.006, 0.008 and 0.01.
  // Surfaces at the same depth would flicker, so a new layer needs a step of its own.
  m.Box({0, 0, -0.02f}, {0.72f, 0.46f, 0.05f}, kSnow, 0.018f);
  m.Panel({0, 0.008f, 0.006f}, {0.66f, 0.385f}, Unlit(kIce));
  m.Panel({0, 0.168f, 0.008f}, {0.66f, 0.065f}, Unlit(kBrand));
  m.Label({0.28f, 0.168f, 0.01f}, {0.055f, 0.055f}, "🛒", kWhite, Unlit(kBrand));
  float x = 0.21f;
  for (const char* goods : {"🍎", "🥛", "🍞"}) {
    m.Panel({x, -0.025f, 0.008f}, {0.18f, 0.26f}, Unlit(kSnow));
    m.Label({x, 0.02f, 0.01f}, {0.13f, 0.13f}, goods, kWhite, Unlit(kSnow));
    m.Panel({x, -0.11f, 0.01f}, {0.13f, 0.045f}, Unlit(kGreen));
    x -= 0.21f;
  }
}

void ComputerDesk(MeshBuilder& m) {
  // Height of the upper face of the desk. The cabinet and the side panel stop 0.05 lower, at the
  // underside of the board, and whatever stands on the desk is placed from kTop.
  constexpr float kTop = 0.86f;
  m.Box({0, kTop - 0.025f, 0}, {1.3f, 0.05f, 0.7f}, kPine, 0.015f);
  m.Block({0.2f, 0, -0.3f}, {0.61f, kTop - 0.05f, 0.3f}, kBrand, 0.015f);
  for (const float y : {0.18f, 0.42f, 0.66f}) {
    m.Box({0.405f, y, 0.305f}, {0.35f, 0.2f, 0.02f}, kBrandLight);
    m.Box({0.405f, y + 0.03f, 0.325f}, {0.12f, 0.025f, 0.02f}, kBrandDark);
  }
  m.Block({-0.61f, 0, -0.3f}, {-0.56f, kTop - 0.05f, 0.3f}, kBrand);
  m.Block({-0.56f, 0.35f, -0.28f}, {0.2f, kTop - 0.05f, -0.25f}, kBrandDark);
  m.ShadeFoot();

  m.Cylinder({0, kTop, -0.14f}, 0.13f, 0.015f, kSilver);
  m.Box({0, kTop + 0.14f, -0.17f}, {0.08f, 0.28f, 0.03f}, kSilver);
  m.Turned(kComputerScreen - kForward * 0.12f, {-8, 0, 0}, [&] { Screen(m); });
  m.Box({0.04f, kTop + 0.012f, 0.17f}, {0.46f, 0.024f, 0.16f}, kSnow, 0.008f);
  // Three rows of nine. Key 13 is column 4, row 1, which gives x = 4 * 0.047 - 0.148 = 0.04 and z
  // = 0.17, the centre of the keyboard. With another number of keys the offsets have to change
  // too.
  for (int key = 0; key < 27; ++key) {
    m.Tile({key % 9 * 0.047f - 0.148f, kTop + 0.026f, key / 9 * 0.044f + 0.126f}, {0.037f, 0.034f},
           kSteel);
  }
  m.Tile({-0.34f, kTop + 0.002f, 0.17f}, {0.2f, 0.2f}, kAccent);
  m.Dome({-0.34f, kTop, 0.17f}, {0.035f, 0.032f, 0.055f}, kSnow);
  m.Cylinder({0.48f, kTop, 0.14f}, 0.045f, 0.1f, kYellow, 8);
  m.Cylinder({0.48f, kTop + 0.1f, 0.14f}, 0.036f, 0.002f, kCocoa, 8);
  m.Cone({-0.52f, kTop, -0.18f}, 0.05f, 0.07f, 0.11f, kTerracotta, 8);
  m.Ellipsoid({-0.52f, kTop + 0.19f, -0.18f}, {0.055f, 0.11f, 0.055f}, kLeaf, 6);
}

}  // namespace

TrashCanModel AddTrashCanModel(SceneObject& store) {
  SceneObject& root =
      AddTappable(store, "TrashCan", plan::kTrashCan, {0.8f, kTrashCanHeight, 0.78f});
  AddModel(root, "Bin", CachedMesh(TrashBin));
  // The name is the one that LidRig animates, and the position is the hinge, so turning this
  // object swings the lid open at its rear edge.
  AddModel(root, "Lid", CachedMesh(TrashLid), kLidHinge);
  AddShadow(root, {0.7f, 0.66f});
  // The stand point is 1.05 in front of the can and turned by 180 degrees, so that whoever stands
  // there faces it.
  return {root, root.Add<Animator>(LidRig()), root.AddChild("StandPoint", {0, 0, 1.05f}, 180),
          root.AddChild("Mouth", {0, 0.85f, 0})};
}

StoreSignModel AddStoreSignModel(SceneObject& store) {
  SceneObject& root =
      AddTappable(store, "StoreSign", plan::kStoreSign, {1.06f, kStoreSignHeight, 0.2f});
  // The stand goes with the board: until the sign is put out, a hoop without a board stood there.
  SceneObject& board = root.AddChild("Board", kBoardCenter);
  // Undoes the board's offset, 1.5 - 1.5 = 0, so the stand's foot is on the ground although it
  // hangs on the board and turns with it.
  SceneObject& foot = board.AddChild("Foot", -kBoardCenter);
  AddModel(foot, "Stand", CachedMesh(SignStand));
  AddRoundShadow(foot, 0.32f);
  MeshRenderer& open = AddModel(board, "Open", nullptr);
  MeshRenderer& closed = AddModel(board, "Closed", nullptr);
  // The sign starts on "Closed". Exactly one face should be on at a time, since both are in the
  // same place.
  open.Object().Off();
  // Sits on the board and not on a face, because a face may be switched off while its words still
  // have to follow the language.
  board.Add<SignWords>(open, closed);
  return {root, board, open.Object(), closed.Object()};
}

SceneObject& AddElevatorModel(SceneObject& store) {
  SceneObject& root = AddTappable(store, "Elevator", plan::kElevator, {1.8f, 2.75f, 0.26f});
  AddModel(root, "Doors", CachedMesh(Elevator));
  return root;
}

MeshPtr ComputerDeskMesh() { return CachedMesh(ComputerDesk); }

}  // namespace dunholt
