// The pier: its deck and gate, the notice board, the tackle shop, and what happens on the water.
#include <cmath>

#include "content/art/palette.h"
#include "content/building/house_stages.h"
#include "content/building/while_shown.h"
#include "content/kit/kit.h"
#include "content/minigames/fishing.h"
#include "content/town/architecture.h"
#include "content/town/scenery.h"
#include "content/town/street_props.h"
#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/layers.h"
#include "minigames/fishing/fishing_manager.h"
#include "minigames/fishing/fishing_rod.h"
#include "minigames/fishing/fishing_spot.h"
#include "minigames/fishing/fishing_steps.h"

namespace dunholt {
namespace {

using namespace palette;
using namespace plan;
using house_art::Brightened;
using town::AddScenery;

constexpr float kRodSpacing = 2.2f;
// Each rod is watched from its left, where the first needs room.
constexpr float kRodsMiddle = 5.4f;
// Width, height and depth. Drawing, shadow, walls and the tap collider all derive from it, so the
// hut can be resized here, though the counter's details have fixed places.
constexpr Vec3 kHutSize{3.3f, 2.5f, 2.2f};
constexpr Vec3 kBoardSize{1.7f, 2.1f, 0.16f};
// The board's front lies at 0.08 / 2 = 0.04, the cream panel at 0.045 and the text at 0.055. These
// small steps keep the layers from flickering through each other; the back uses the same distance,
// mirrored.
constexpr Vec3 kBoardFace{0, 1.5f, 0.055f};

// The planks are thin tiles over a dark slab that shows through the 0.02 gaps. The fixed seed
// gives the same tints at every build. Rows go on while their centre is inside the area, so the
// last may overhang by just under half a plank: a length of 1 takes centres 0.167, 0.5 and 0.833.
void Planks(MeshBuilder& m, const Rect& area) {
  constexpr float kWidth = 0.333f, kGap = 0.02f;
  m.Block({area.min.x, -0.22f, area.min.y}, {area.max.x, -0.01f, area.max.y}, kWalnut);
  RandomSource random(7);
  for (float z = area.min.y + kWidth / 2; z < area.max.y; z += kWidth) {
    m.Tile({area.Center().x, 0.004f, z}, {area.Size().x + 0.1f, kWidth - kGap},
           Lerp(kPine, kOak, random.Range(0.1f, 0.7f)));
  }
}

// The place is a ground position, its y being the world's z. The post starts 0.2 below the water
// so that its foot stays out of sight, and the cap's tip ends 0.04 above the given height.
void Pile(MeshBuilder& m, Vec2 at, float height) {
  m.Lathe({at.x, 0, at.y}, {{0.13f, kWaterLevel - 0.2f}, {0.13f, height - 0.1f}},
          kWalnut.Lighter(0.12f), 6);
  m.Lathe({at.x, height - 0.1f, at.y}, {{0.135f, 0}, {0.135f, 0.08f}, {0, 0.14f}}, kSnow, 6);
}

// Piles at these places, with a rope that sags from each to the next.
void RopeRail(MeshBuilder& m, const std::vector<Vec2>& piles, float height) {
  for (std::size_t i = 0; i < piles.size(); ++i) {
    Pile(m, piles[i], height);
    // The first pile has no neighbour before it to hang a rope from.
    if (i == 0) continue;
    const auto at = [&](float t) {
      const Vec2 place = Lerp(piles[i - 1], piles[i], t);
      // The parabola t * (1 - t) is 0 at both piles and 0.25 midway. With a height of 1 the rope
      // is tied at 0.82 and hangs to 0.82 - 0.175 = 0.645 in the middle.
      return Vec3(place.x, height - 0.18f - 0.7f * t * (1 - t), place.y);
    };
    m.Pipe({at(0), at(0.25f), at(0.5f), at(0.75f), at(1)}, 0.028f, kSand, 3);
  }
}

void Deck(MeshBuilder& m) {
  Planks(m, kPierWalk);
  Planks(m, kPierHead);
  // The origin moves to the head's middle in x alone, so z values stay those of the plan. Half the
  // walk's width is measured from that same middle, which holds as long as walk and head share a
  // centre line. The rail follows the walk, turns out along the head's near edge and ends at its
  // far corner.
  m.At({kPierHead.Center().x, 0, 0}, [&] {
    const float walk = kPierWalk.Size().x / 2, head = kPierHead.Size().x / 2;
    const float near = kPierHead.min.y, far = kPierHead.max.y;
    m.Mirrored([&] {
      RopeRail(m,
               {{walk, kQuay + 0.5f},
                {walk, (kQuay + near) / 2},
                {walk, near},
                {head, near},
                {head, (near + far) / 2},
                {head, far}},
               1);
      // Only a kerb lies between the rods and the water.
      Pile(m, {head / 2, far + 0.12f}, -0.02f);
    });
    // Outside the mirrored part, because this one box already spans both halves.
    m.Box({0, 0.06f, far - 0.06f}, {2 * head, 0.12f, 0.14f}, kSnow);
  });
}

void Barrel(MeshBuilder& m, Vec3 base) {
  m.Lathe(base, {{0.27f, 0}, {0.35f, 0.4f}, {0.27f, 0.8f}, {0, 0.8f}}, kOak, 8);
  // At both hoops the barrel's side is at most about 0.313 wide in radius, so 0.325 keeps them
  // just proud of the wood. The heights are symmetric: 0.16 from the bottom, and 0.8 - 0.64 = 0.16
  // from the top.
  for (const float y : {0.16f, 0.59f}) m.Lathe(base, {{0.325f, y}, {0.325f, y + 0.05f}}, kSlate, 8);
}

void FishCrate(MeshBuilder& m, Vec3 base, Color color) {
  m.Box(base + kUp * 0.16f, {0.7f, 0.32f, 0.5f}, color);
  m.Tile(base + kUp * 0.325f, {0.62f, 0.42f}, kIce);
  m.Label(base + Vec3(0, 0.16f, 0.253f), {0.26f, 0.26f}, "🐟", kWhite, color);
}

void Cargo(MeshBuilder& m) {
  Barrel(m, {-0.45f, 0, 0});
  FishCrate(m, {0.4f, 0, 0}, kBrand);
  // Raised by 0.32, the height of a crate, so that it stands on the lower one.
  m.At({0.38f, 0.32f, 0}, 12, [&] { FishCrate(m, kZero, kAccent); });
}

void Gate(MeshBuilder& m) {
  constexpr int kStripes = 7;
  const float width = kPierWalk.Size().x - 0.2f, stripe = width / kStripes;
  m.Mirrored([&] { m.Box({width / 2 - 0.1f, 0.55f, -0.08f}, {0.12f, 1.1f, 0.12f}, kSnow); });
  // Counts through two rails of seven pieces: i % kStripes gives the column, and the first seven
  // form the upper rail. Because seven is odd, the lower rail starts with the other colour and the
  // gate looks chequered; an even count would line the colours up.
  for (int i = 0; i < 2 * kStripes; ++i) {
    m.Box({(i % kStripes + 0.5f) * stripe - width / 2, i < kStripes ? 0.92f : 0.45f, 0},
          {stripe, 0.2f, 0.05f}, i % 2 ? kSnow : kRed);
  }
  m.Disc({0, 0.72f, 0.03f}, 0.3f, kCream, 14);
  m.Label({0, 0.72f, 0.036f}, {0.38f, 0.38f}, "🔒", kWhite, kCream);
}

void Board(MeshBuilder& m) {
  m.Mirrored([&] { m.Box({0.72f, 1, -0.06f}, {0.1f, 2, 0.1f}, kWalnut); });
  m.Box({0, kBoardFace.y, 0}, {kBoardSize.x, 1.1f, 0.08f}, kBlue, 0.03f);
  m.Panel(kBoardFace - kForward * 0.01f, {kBoardSize.x - 0.14f, 0.96f}, kCream);
  m.Box({0, 2.08f, 0}, {kBoardSize.x + 0.16f, 0.07f, 0.26f}, kNavy);
  // The back faces the town: planked, with the pier's sign, so that it reads as a board from there.
  m.At({0, kBoardFace.y, -kBoardFace.z}, 180, [&] {
    constexpr int kPlanks = 4;
    constexpr float kPlank = 0.96f / kPlanks;
    for (int i = 0; i < kPlanks; ++i) {
      // Four planks of 0.24 fill the height from -0.48 to 0.48, the first centred at -0.36. Each
      // is drawn 0.015 short, which leaves a dark seam.
      m.Panel({0, (i + 0.5f) * kPlank - 0.48f, 0}, {kBoardSize.x - 0.14f, kPlank - 0.015f},
              i % 2 ? kOak : kOak.Darker(0.08f));
    }
    m.Disc({0, 0, 0.004f}, 0.3f, kCream, 16);
    m.Label({0, 0, 0.006f}, {0.42f, 0.42f}, "🎣");
  });
}

// Expects an origin on the ground at the middle of the hut's front wall, with z pointing outwards;
// Hut sets this up before the call.
void HutCounter(MeshBuilder& m) {
  m.Panel({-0.4f, 1.5f, 0.03f}, {2.1f, 1.15f}, kSnow);
  m.Panel({-0.4f, 1.5f, 0.035f}, {1.94f, 1}, LitAtNight(kButter, kLampLight));
  m.Box({-0.4f, 0.95f, 0.14f}, {2.2f, 0.07f, 0.34f}, kOak);
  const char* wares[] = {"🪱", "🦐", "🦑"};
  for (int i = 0; i < 3; ++i) {
    // The tins stand at x = -1.05, -0.4 and 0.25, centred on the window, and at the counter's top,
    // 0.95 + 0.035 = 0.985.
    const Vec3 tin{-1.05f + i * 0.65f, 0.985f, 0.17f};
    m.Cylinder(tin, 0.13f, 0.27f, kSnow, 8);
    m.RoundLabel(tin + kUp * 0.135f, 0.134f, {0.2f, 0.2f}, wares[i], kWhite, kSnow);
    m.Label({tin.x, 1.56f, 0.04f}, {0.42f, 0.42f}, i == 1 ? "🎣" : i ? "🐠" : "🐟");
  }
  town::Awning(m, {-0.4f, 2.35f, 0.03f}, 2.4f, 0.6f, kBlue);
}

void Hut(MeshBuilder& m) {
  constexpr int kBoards = 8;
  const Vec3 size = kHutSize;
  for (int i = 0; i < kBoards; ++i) {
    // Every board is 0.04 wider at its foot than at its top, so it juts 0.02 over the one below
    // like clapboard. The counter's panels start at 0.03 to clear that lip.
    m.Taper({0, i * size.y / kBoards, 0}, {size.x + 0.04f, size.z + 0.04f}, {size.x, size.z},
            size.y / kBoards, i % 2 ? kSky : kSky.Darker(0.07f));
  }
  m.Mirrored([&] {
    for (const float z : {-size.z / 2, size.z / 2}) {
      m.Box({size.x / 2, size.y / 2, z}, {0.14f, size.y, 0.14f}, kSnow);
    }
  });
  town::GableRoof(m, kUp * size.y, {size.x + 0.1f, size.z + 0.1f}, 1.15f, kAccent, kSnow);
  m.At(kForward * (size.z / 2), [&] {
    HutCounter(m);
    m.Turned({1.13f, 1.6f, 0.08f}, {90, 0, 0}, [&] {
      m.Torus(kZero, 0.25f, 0.11f, kRed, 10);
      m.Around(4, [&] { m.Box({0, 0, 0.245f}, {0.1f, 0.12f, 0.13f}, kSnow); });
    });
    FishCrate(m, {1.1f, 0, 0.1f}, kBrand);
  });
}

// Has an outer radius of 1, so the scale that Spread sets is the ring's radius in metres.
void Ring(MeshBuilder& m) { m.Lathe(kZero, {{1, 0}, {0.9f, 0.001f}}, Unlit(kSnow), 20); }

// The splash with which the float lands, the rings that spread from it, and the spray of a fight.
class Ripples : public Component {
 public:
  std::vector<Ref<MeshRenderer>> rings;
  Ref<ParticleEmitter> splash;
  Ref<ParticleEmitter> spray;

 private:
  // The float counts as landed a little above the surface, so a float that comes to rest slightly
  // high still sets off the splash.
  static constexpr float kLandingHeight = kWaterLevel + 0.3f;

  // Readies the next cast: a negative age waits for a new landing, and rings left from the last
  // cast would otherwise stay visible until then.
  void Shown() override {
    age_ = -1;
    for (const Ref<MeshRenderer>& ring : rings) ring->Off();
  }

  void LateFrame() override {
    const FishingManager& pier = *FishingManager::Instance();
    if (!pier.currentFishingRod) return;
    const Vec3 buoy = pier.currentFishingRod->fishingBuoy->Position();
    Object().SetPosition({buoy.x, kWaterLevel + 0.01f, buoy.z});
    // Runs until the float first comes down to the landing height. Setting the age to 0 makes
    // splash and sound happen once per showing, even if the float later bobs higher.
    if (age_ < 0) {
      if (buoy.y > kLandingHeight) return;
      age_ = 0;
      splash->Restart();
      AudioManager::Instance()->PlayOneShot("Float_plop");
    }
    const bool isFighting = IsFighting(*pier.groupFishing);
    isFighting ? spray->Play() : spray->Stop();
    // The age counts ring lifetimes. At 0.45 per second a ring takes about 2.2 seconds to spread
    // and fade, in a fight at 1.5 about 0.67.
    age_ += Time::Delta() * (isFighting ? 1.5f : 0.45f);
    Spread();
  }

  // Any step other than waiting counts as a fight; during waiting it takes the bite prompt to be
  // showing.
  static bool IsFighting(const GroupFishing& steps) {
    const Ref<WaitingState> waiting = steps.currentState.As<WaitingState>();
    return !waiting || waiting->clickToFishingBite->IsActive();
  }

  // The rings share one age, each lagging by its part of a cycle. With three rings and an age of
  // 0.5, the first is at 0.5, with scale 0.6 and opacity 0.4, the second at 0.17, and the third at
  // -0.17 and still hidden. A ring has faded to nothing when its phase wraps, so its jump back to
  // the small size goes unseen.
  void Spread() {
    for (std::size_t i = 0; i < rings.size(); ++i) {
      const float age = age_ - static_cast<float>(i) / rings.size();
      const float phase = Repeat(age, 1);
      rings[i]->SetActive(age >= 0);
      rings[i]->Object().SetLocalScale(0.15f + 0.9f * phase);
      rings[i]->tint = kWhite.WithAlpha(0.8f * (1 - phase));
    }
  }

  // In rings; negative until the float has landed.
  float age_ = -1;
};

// When the catch splashes out of the water, its picture leaps to the player.
class LeapingFish : public Component {
 public:
  Ref<SceneObject> fish;
  Ref<Image> picture;

  // Needs a current rod and a valid fishIndex, for at() throws on an unknown one. The target, 3
  // metres in front of the rod's camera, is taken once at the start, so a camera that moves during
  // the leap is not followed.
  void Leap() {
    constexpr float kSeconds = 0.95f;
    const FishingManager& pier = *FishingManager::Instance();
    const SceneObject& eye = *pier.currentFishingRod->fishingCam;
    picture->SetSprite(pier.fishingContainer.fishContainer.at(pier.fishIndex).icon);
    fish->SetPosition(pier.waterPoint->Position());
    fish->On();
    tween::Jump(*fish, eye.Position() + eye.Forward() * 3.f, 1.5f, 1, kSeconds)
        .Eased(Ease::Linear)
        .OnComplete(*this, [this] { fish->Off(); });
  }

 private:
  void Frame() override {
    const bool isSplashing = FishingManager::Instance()->catchVfx->IsPlaying();
    // Leaps on the change from still to splashing, not on every frame of the splash. The effect
    // therefore has to stop between two catches for the second to leap.
    if (isSplashing && !wasSplashing_) Leap();
    wasSplashing_ = isSplashing;
  }

  bool wasSplashing_ = false;
};

ParticleStyle Droplets(int burst, float speed, float size) {
  ParticleStyle style = ParticleStyle::Splash();
  style.burst = burst;
  style.speed = speed;
  style.size = size;
  return style;
}

SceneObject& AddRipples(SceneObject& parent) {
  constexpr int kRings = 3;
  SceneObject& object = parent.AddChild("Ripples");
  auto& ripples = object.Add<Ripples>();
  for (int i = 0; i < kRings; ++i)
    ripples.rings.push_back(AddModel(object, "Ring", CachedMesh(Ring)));
  ripples.splash = object.Add<ParticleEmitter>(Droplets(16, 2.8f, 0.12f));
  // With a burst of 0 the spray comes from its steady rate alone, and it loops until Ripples stops
  // it.
  ParticleStyle spray = Droplets(0, 3, 0.13f);
  spray.rate = 26;
  spray.loops = true;
  spray.spread = 40;
  ripples.spray = object.Add<ParticleEmitter>(spray);
  return object;
}

void AddWater(FishingManager& pier) {
  SceneObject& water = pier.Object().AddChild("Water");
  pier.waveCaculator = water.Add<WaterWaveCalculator>();
  pier.waveCaculator->waveHeight = 0.035f;
  pier.fishMoveOffset = 2.2f;
  pier.waterPoint = water.AddChild("WaterPoint", kUp * kWaterLevel);
  // Its down axis is +x, so that a pull moves the float to the player's right.
  pier.waterPoint->SetLocalRotation(AngleAxis(90, kForward));
  pier.waterVfx.push_back(AddRipples(water));

  SceneObject& burst = pier.waterPoint->AddChild("CatchSplash");
  // Cancels the turn inherited from the water point, in world terms, so that the splash rises
  // upright and not sideways.
  burst.SetRotation(kNoRotation);
  pier.catchVfx = burst.Add<ParticleEmitter>(Droplets(70, 6, 0.22f));
  // Sits on the water and not on the fish, which is switched off between leaps.
  auto& leap = water.Add<LeapingFish>();
  leap.fish = kit::AddInWorld(water, kit::Picture({}, 256).Name("Catch").Bind(leap.picture),
                              {.metresPerUnit = 0.005f, .faceCamera = true});
  leap.fish->Off();
}

void AddDeck(SceneObject& parent) {
  AddScenery(parent, "PierDeck", Deck);
  SceneObject& cargo =
      AddScenery(parent, "PierCargo", Cargo, {{kPierHead.min.x + 1.2f, 0, kPierHead.min.y + 0.55f}})
          .Object();
  AddShadow(cargo, {1.7f, 0.7f});
  // The box encloses what Cargo draws: x from -0.8 to 0.75, and the barrel's height of 0.8 and
  // width of 0.7. Moving the cargo's pieces means adjusting it.
  town::MakeSolid(cargo, {1.7f, 0.8f, 0.7f});
  town::AddStreetLamp(parent, {kPierHead.max.x - 0.5f, kPierHead.min.y + 0.5f});
}

SceneObject& AddBarrier(SceneObject& parent) {
  const float half = kPierWalk.Size().x / 2;
  SceneObject& gate =
      AddScenery(parent, "PierGate", Brightened(Gate), {kPierEntrance.position, kToBack}).Object();
  town::AddBoundary(gate, {{-half, -0.6f}, {half, 0.05f}});
  // The gate blocks the walk as part of the walkable mesh, so the mesh is rebuilt when the gate is
  // hidden; otherwise the pier would stay closed to walkers.
  gate.Add<WhileShown>(nullptr, RebuildWalkableMesh);
  return gate;
}

void AddBoard(SceneObject& parent) {
  using namespace kit;
  SceneObject& board =
      AddScenery(parent, "FishingBoard", Brightened(Board), kFishingBoard).Object();
  AddShadow(board, {kBoardSize.x, 0.4f}, 0.2f);
  town::MakeSolid(board, kBoardSize);
  auto& notice = board.Add<NoticeBoardUnlockFishing>();
  // At 0.0054 metres per unit the width of 270 becomes 1.46 metres, which fits the cream panel of
  // 1.56.
  AddInWorld(board,
             Column(Picture(Sprite("Fish Icon/Perch"), 84), Title(Term("Fishing/Pier")).OneLine(),
                    Label(Term("Fishing/Opens at")).OneLine().Bind(notice.unlockLvParam))
                 .Gap(0)
                 .Width(270),
             {.position = kBoardFace, .metresPerUnit = 0.0054f, .drawDistance = 30});
}

FishingShopRaycast& AddShop(SceneObject& parent) {
  using namespace kit;
  SceneObject& hut = AddScenery(parent, "TackleShop", Brightened(Hut), kTackleShop).Object();
  AddShadow(hut, {kHutSize.x, kHutSize.z});
  AddInWorld(hut, SignBoard(Title(Term("Fishing/Shop")).OneLine().Width(250), theme::kBlue),
             {.position = {0, 2.78f, kHutSize.z / 2 + 0.42f},
              .metresPerUnit = 0.0068f,
              .drawDistance = 45});
  // The walls stay solid while the shop cannot be aimed at.
  town::MakeSolid(hut.AddChild("Walls"), kHutSize);
  hut.layer = layers::kTappable;
  auto& shop = hut.Add<FishingShopRaycast>();
  // Reaches 0.05 beyond the walls at the sides and 0.25 at front and back, so a ray meets this box
  // before the walls. The centre is raised by half the height because the hut's origin is on the
  // ground.
  shop.boxRayCast = hut.Add<BoxCollider>(kHutSize + Vec3(0.1f, 0, 0.5f), kUp * (kHutSize.y / 2));
  hut.Add<Outline>();
  hut.Add<ObjectRaycastDisplay>();
  return shop;
}

}  // namespace

void AddFishingPier(SceneObject& scene) {
  SceneObject& root = scene.AddChild("Fishing");
  // Added before everything else, since the parts built below are stored in its fields and the
  // rods come from its container.
  auto& pier = root.Add<FishingManager>();
  AddDeck(root);
  AddBoard(root);
  pier.barrierFishing = AddBarrier(root);
  pier.fishingShopRaycast = AddShop(root);

  // A strip across the walk, from 1.2 to 3 metres past the quay. The trigger zone covers it and
  // the fishing spot is its middle, so the two move together.
  const Rect entrance{{kPierWalk.min.x, kQuay + 1.2f}, {kPierWalk.max.x, kQuay + 3}};
  town::AddZone(root, "", town::Over(entrance, 0, 2)).Add<FishingAreaTrigger>();
  pier.fishingSpot = root.AddChild("FishingSpot", town::Middle(entrance));

  const auto& rods = pier.fishingContainer.fishingRodContainer;
  for (const FishingRodStat& rod : rods) {
    // Centres the row on kRodsMiddle, provided the ids run from 0 without gaps. With four rods, id
    // 0 stands at 5.4 - 1.5 * 2.2 = 2.1 and id 3 at 8.7.
    const float x = kRodsMiddle + (rod.id - (rods.size() - 1) / 2.f) * kRodSpacing;
    const Spot spot{{x, 0, kPierHead.max.y - 0.5f}, kToBack};
    fishing_art::BuildRod(AddAt(root, "Rod_" + std::to_string(rod.id), spot), rod.id);
  }
  AddWater(pier);
}

}  // namespace dunholt
