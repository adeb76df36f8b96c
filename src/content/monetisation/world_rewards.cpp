// The rewards that stand in the world: the box on its stand, and the piggy bank by the door.
#include "content/art/palette.h"
#include "content/kit/kit.h"
#include "content/monetisation/monetisation.h"
#include "content/player/hud.h"
#include "content/scenes/store_plan.h"
#include "engine/motion/tween_clip.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "framework/layers.h"
#include "monetisation/ads/claim_buttons.h"
#include "monetisation/rewards/reward_box.h"
#include "shell/currency/currency_reward.h"

namespace dunholt {
namespace {

using namespace kit;
using namespace palette;

constexpr float kStandHeight = 0.62f;
// Half the tallest box, whose origin is its middle.
constexpr float kBoxLift = 0.12f;
// Over the box's middle, clear of the sparkles round it.
constexpr float kBoxBoardHeight = 0.42f;

void Stand(MeshBuilder& m) {
  m.Cylinder(kZero, 0.44f, 0.07f, Glossy(kGold), 14);
  m.Cylinder({0, 0.07f, 0}, 0.38f, kStandHeight - 0.12f, kPurple, 14);
  m.Cylinder({0, kStandHeight - 0.05f, 0}, 0.43f, 0.05f, Glossy(kGold), 14);
  m.Around(4, [&] { m.Label({0, 0.32f, 0.385f}, {0.24f, 0.24f}, "⭐"); });
  m.ShadeFoot();
}

void Balloons(MeshBuilder& m) {
  const auto balloon = [&m](Vec3 at, Color color) {
    m.Tube({at.x > 0 ? 0.36f : -0.36f, kStandHeight, -0.15f}, at, 0.004f, kSnow, 3);
    m.Ellipsoid(at, {0.13f, 0.16f, 0.13f}, Glossy(color));
  };
  balloon({-0.5f, 1.35f, -0.25f}, kRed);
  balloon({-0.38f, 1.14f, -0.34f}, kYellow);
  balloon({0.47f, 1.28f, -0.28f}, kSky);
}

void PiggyBank(MeshBuilder& m) {
  const Paint china = Glossy(kPink);
  m.Ellipsoid({0, 0.27f, 0}, {0.22f, 0.2f, 0.27f}, china, 12);
  m.Tube({0, 0.26f, 0.2f}, {0, 0.26f, 0.32f}, 0.08f, Glossy(kCoral), 10);
  m.Mirrored([&] {
    m.Cylinder({0.11f, 0, 0.13f}, 0.05f, 0.14f, china, 6);
    m.Cylinder({0.11f, 0, -0.13f}, 0.05f, 0.14f, china, 6);
    m.Turned({0.11f, 0.4f, 0.12f}, {15, 0, -25},
             [&] { m.Cone(kZero, 0.06f, 0, 0.12f, Glossy(kCoral), 5); });
    m.Sphere({0.09f, 0.36f, 0.21f}, 0.022f, kInk, 5);
    m.Disc({0.03f, 0.26f, 0.322f}, 0.015f, kWine, 6);
  });
  m.Sphere({0, 0.32f, -0.28f}, 0.035f, Glossy(kCoral), 5);
  m.Tube({-0.012f, 0.52f, -0.03f}, {0.012f, 0.52f, -0.03f}, 0.085f, Glossy(kYellow), 12);
}

// A stand under sparkles. They rise round what stands on it and stay under its board: higher,
// they twinkled over the board's words.
SceneObject& AddStand(SceneObject& parent, Vec3 position) {
  SceneObject& stand = parent.AddChild("Stand", position);
  AddModel(stand, "Drum", CachedMesh(Stand));
  AddRoundShadow(stand, 0.55f);
  ParticleStyle sparkles = ParticleStyle::Sparkles();
  sparkles.burst = 0;
  sparkles.rate = 9;
  sparkles.loops = true;
  sparkles.radius = 0.42f;
  sparkles.size = 0.18f;
  sparkles.speed = 0.25f;
  sparkles.gravity = -0.2f;
  stand.AddChild("Sparkles", kUp * kStandHeight).Add<ParticleEmitter>(sparkles, true);
  return stand;
}

// What a reward asks for: a ticket or, without one, an ad.
Element Price(Ref<SceneObject>& ticketLook, Ref<SceneObject>& adLook) {
  return Stack(Picture(Icon::Ticket, 48).Name("TicketLook").Bind(ticketLook),
               Picture(Icon::Ad, 48).Name("AdLook").Bind(adLook));
}

// A price that follows the tickets held by itself.
Element FollowingPrice() {
  return Stack(Picture(Icon::Ticket, 48).Name("TicketLook"), Picture(Icon::Ad, 48).Name("AdLook"))
      .With([](SceneObject& looks) {
        auto& hint = looks.Add<ButttonAdsReward>();
        hint.ticketReward = looks.Find("TicketLook");
        hint.adReward = looks.Find("AdLook");
        hint.followsTickets = true;
      });
}

// What the reward is, what it asks for and how long it stays, read from as far as `reach`.
SceneObject& AddBoard(SceneObject& parent, float height, float reach, const std::string& term,
                      const Element& price, Ref<Text>& minutes, Ref<Text>& seconds) {
  const Element clock =
      Row(Title().Bind(minutes), Title(":"), Title().Bind(seconds)).Gap(1).OneLine();
  const Element board = Bubble(Column(Label(Term(term)).OneLine(), Row(price, clock)).Gap(0));
  return AddInWorld(
      parent, board.Name("Board"),
      hud::ReadFromAfar(
          {.position = kUp * height, .metresPerUnit = 0.0028f, .drawDistance = reach}));
}

// It reaches round the stand and what is on it. As a trigger it cannot trap whoever stands there.
Collider& AddAimVolume(SceneObject& object, float groundY) {
  constexpr Vec3 kSize{0.8f, 1.4f, 0.8f};
  constexpr float kAboveGround = 0.15f;
  object.layer = layers::kTappable;
  return object.Add<BoxCollider>(kSize, kUp * (groundY + kAboveGround + kSize.y / 2)).SetTrigger();
}

void AddRewardBox(SceneObject& scene) {
  constexpr float kHeight = kStandHeight + kBoxLift;
  SceneObject& spot =
      scene.AddChild("RewardBox", plan::kRewardBox.position + kUp * kHeight, plan::kRewardBox.yaw);
  auto& manager = spot.Add<BoxAdsRewardManager>();
  manager.boxCollider = AddAimVolume(spot, -kHeight);
  manager.boxRewardRaycast = spot.Add<BoxRewardRaycast>();
  manager.vfx = AddStand(spot, -kUp * kHeight);
  AddModel(*manager.vfx, "Balloons", CachedMesh(Balloons));
  // It is for those in the store: from the pavement, through the window, it lay under the notices
  // in the middle of the view.
  constexpr float kAcrossTheFloor = 10;
  manager.infor = AddBoard(spot, kBoxBoardHeight, kAcrossTheFloor, "Advertising Gift/Box",
                           FollowingPrice(), manager.minTex, manager.secondTex);
}

void AddCurrencyReward(SceneObject& scene) {
  auto& manager = plan::AddAt(scene, "CurrencyRewardManager", plan::kCurrencyReward)
                      .Add<CurrencyRewardManager>();
  SceneObject& reward = manager.Object().AddChild("CurrencyReward");
  manager.objReward = reward;
  auto& countdown = reward.Add<UiCurrencyReward>();
  manager.uiCurrencyReward = countdown;
  auto& raycast = reward.Add<CurrencyRewardRaycast>();
  raycast.collider = AddAimVolume(reward, 0);
  raycast._uiCurrencyReward = countdown;

  AddStand(reward, kZero);
  SceneObject& pig = AddModel(reward, "PiggyBank", CachedMesh(PiggyBank)).Object();
  pig.SetLocalPosition(kUp * kStandHeight);
  pig.SetLocalEuler({0, -40, 0});
  pig.Add<Outline>();
  pig.Add<ObjectRaycastDisplay>();
  pig.Add<TweenClip>([&pig] {
       return tween::Spin(pig, {0, 80, 0}, 2)
           .Eased(Ease::InOutQuad)
           .Loops(kForever, LoopType::Yoyo);
     })
      .playWhenShown = true;
  constexpr float kFromTheStreet = 20;
  AddBoard(reward, kStandHeight + 0.6f, kFromTheStreet, "Bonus/Piggy bank",
           Price(countdown.ticket, countdown.reward), countdown._min, countdown._second);
}

}  // namespace

void AddWorldRewards(SceneObject& scene) {
  AddRewardBox(scene);
  AddCurrencyReward(scene);
}

}  // namespace dunholt
