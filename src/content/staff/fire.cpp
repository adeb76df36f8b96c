// The store's extinguisher, a fire that stays switched off, and the panel that offers charges.
#include "content/art/palette.h"
#include "content/kit/claim_button.h"
#include "content/kit/kit.h"
#include "content/scenes/store_plan.h"
#include "content/staff/incidents.h"
#include "content/stock/movable.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/layers.h"
#include "staff/fire/destroy_fire.h"
#include "staff/fire/fire_exitinguisher_raycast.h"
#include "staff/fire/popup_condition_fire_exiting.h"
#include "stock/placement/shelf_movement.h"

namespace dunholt {
namespace {

using namespace kit;

// The origin is the middle of this box. The mesh starts half the height below it, and
// AddExtinguisher lifts the root by the same half, 0.31, to stand it on the floor.
constexpr Vec3 kSize{0.24f, 0.62f, 0.24f};
// With these the horn points at the crosshair while the extinguisher is held.
constexpr Vec3 kHornEuler{1, 207, 0};
// The head of the mesh turns about this point, and the spray is measured from it too.
constexpr Vec3 kValve{0, 0.24f, 0};
// Shared by the mesh and the spray, so that the particles leave at the mouth of the horn. Changing
// the length in one place alone would part them.
constexpr float kHornLength = 0.24f;
// The flame's scale rises by about 4.5 in its minute, so from here it grows two and a half times.
constexpr float kFirstFlameScale = 3;

void Extinguisher(MeshBuilder& m) {
  using namespace palette;
  constexpr float kRadius = 0.095f;
  const Vec3 foot = -kUp * kSize.y / 2.f;
  m.Lathe(foot, {{0, 0}, {0.1f, 0}, {0.1f, 0.04f}}, kCharcoal);
  // The points are pairs of radius and height above the foot. The neck ends at 0.505, which is
  // 0.195 above the origin, and the box of the head reaches down to about 0.185, so the two
  // overlap and leave no gap.
  m.Lathe(foot, {{kRadius, 0.04f}, {kRadius, 0.41f}, {0.07f, 0.475f}, {0.025f, 0.505f}},
          Glossy(kRed));
  m.At(kZero, 25, [&] {
    // The label stands 3 mm off the body, so that the two surfaces do not coincide and flicker.
    m.RoundLabel(kZero, kRadius + 0.003f, {0.15f, 0.15f}, "🔥", kWhite, kSnow);
  });
  m.Turned(kValve, kHornEuler, [&] {
    m.Box({0, -0.015f, 0}, {0.05f, 0.08f, 0.055f}, Glossy(kGold));
    m.Beam({0, 0.03f, 0.02f}, {0, 0.075f, -0.12f}, {0.03f, 0.012f}, kCharcoal);
    m.Beam({0, 0, 0}, {0, -0.005f, -0.12f}, {0.03f, 0.012f}, kCharcoal);
    // A lathe runs along y, so a quarter turn about x lays the horn along z, the forward axis. The
    // last point goes back to the middle at 0.18, short of the mouth at 0.24, which leaves the
    // horn hollow for its last 0.06.
    m.Turned(kZero, {90, 0, 0}, [&] {
      m.Lathe(kZero, {{0.014f, 0}, {0.014f, 0.11f}, {0.045f, kHornLength}, {0, 0.18f}}, kInk, 7);
    });
  });
  // The simpler shape for a distant view: a five-sided cylinder without the head, horn or label.
  m.FromAfar([&](MeshBuilder& far) { far.Cylinder(foot, kRadius, 0.5f, kRed, 5); });
}

// Makes one cell for each charge of a full extinguisher, from left to right. The blue piece is
// bound to imageStorages, while the faint one beneath is not, so an empty place remains visible
// where a blue piece is hidden.
SceneObject& AddGauge(SceneObject& root, FireExitinguisherRaycast& extinguisher) {
  Elements cells;
  for (int i = 0; i < FireExitinguisherRaycast::kFullCharges; ++i) {
    cells.push_back(Stack(Swatch(kWhite.WithAlpha(0.25f), 18, 34, 6),
                          Swatch(theme::kBlue.Lighter(0.35f), 18, 34, 6)
                              .Name("Charge")
                              .Bind(extinguisher.imageStorages)));
  }
  return AddInWorld(
      root, Row(cells).Gap(5).Padding(10).Ground(theme::kSmoke, 14).Name("Gauge"),
      {.position = {0, 0.38f, 0}, .metresPerUnit = 0.0011f, .faceCamera = true, .drawDistance = 3});
}

FireExitinguisherRaycast& AddExtinguisher(SceneObject& parent) {
  SceneObject& root = plan::AddAt(parent, "Extinguisher", plan::kFireExtinguisher);
  // The planned spot is on the floor and the origin is the middle of the body, hence the lift by
  // half the height.
  root.SetLocalPosition(root.LocalPosition() + kUp * kSize.y / 2.f);
  root.layer = layers::kTappable;
  // It keeps its place by the wall until it is first picked up.
  root.Add<RigidBody>(4).SetKinematic().angularDrag = 2;
  SceneObject& model = AddModel(root, "Model", CachedMesh(Extinguisher)).Object();
  MakeMovable(root, model, root.Add<BoxCollider>(kSize),
              {.posType = PutDownPositionType::GroundAndOutMarket,
               .blocksOthers = false,
               .canPlaceArea = true})
      .isFire = true;

  auto& extinguisher = root.Add<FireExitinguisherRaycast>();
  // Starts at the valve and goes one horn length along the turned forward axis, the same path the
  // horn takes in the mesh. Position and angles both use kHornEuler, so the jet follows if the
  // horn is re-aimed.
  SceneObject& spray =
      root.AddChild("Spray", kValve + FromEuler(kHornEuler) * kForward * kHornLength);
  spray.SetLocalEuler(kHornEuler);
  extinguisher.fireExiting = spray.Add<ParticleEmitter>(ParticleStyle::Spray());
  spray.Add<NotBurned>();
  extinguisher.display = AddGauge(root, extinguisher);
  return extinguisher;
}

void CharredCartons(MeshBuilder& m) {
  using namespace palette;
  // The scorch mark lies 4 mm above the floor, so that it does not flicker against it.
  m.Turned({0, 0.004f, 0}, {-90, 0, 0}, [&] { m.Disc(kZero, 0.6f, kInk.WithAlpha(0.55f), 11); });
  m.At({-0.12f, 0.13f, 0}, 20, [&] { m.Box(kZero, {0.44f, 0.26f, 0.34f}, kCocoa, 0.02f); });
  m.Turned({0.24f, 0.13f, 0.1f}, {0, -30, 18}, [&] {
    m.Box(kZero, {0.3f, 0.2f, 0.26f}, kCharcoal, 0.02f);
  });
}

// The cartons stand directly under the root and the particles under "Flame", so scaling the flame
// leaves the cartons at their size.
void AddFlames(SceneObject& parent) {
  SceneObject& root = plan::AddAt(parent, "Fire", plan::kFire);
  root.Off();
  root.layer = layers::kZone;
  root.Add<CapsuleCollider>(0.7f, 2.2f, kUp * 0.8f).SetTrigger();
  AddModel(root, "Cartons", CachedMesh(CharredCartons));

  SceneObject& flame = root.AddChild("Flame", kUp * 0.25f);
  flame.SetLocalScale(kFirstFlameScale);
  SceneObject& effects = flame.AddChild("Effects");
  // Cancels the first scale: 3 times 1/3 is 1, so the particles start at their natural size. When
  // the flame has grown from 3 to 7.5, they are 2.5 times as large.
  effects.SetLocalScale(1 / kFirstFlameScale);
  effects.AddChild("Smoke", kUp * 0.7f).Add<ParticleEmitter>(ParticleStyle::Smoke(), true);
  effects.Add<ParticleEmitter>(ParticleStyle::Fire(), true);

  auto& fire = root.Add<DestroyFire>();
  fire.effectFire = flame;
  // Read after the flame has been scaled, so it holds kFirstFlameScale; moved above that step, it
  // would hold the unscaled size.
  fire.targetScale = flame.LocalScale();
}

void AddOfferPanel(SceneObject& canvas, FireExitinguisherRaycast& extinguisher) {
  SceneObject& root = canvas.AddChild("FireOffer");
  // Over the hand's controls, and under every popup.
  root.SetSiblingIndex(1);
  auto& offer = root.Add<PopupConditionFireExiting>();
  offer.extinguisher = extinguisher;

  // The price is read from the component once, while the panel is built, and serves both the
  // purchase and the refill. A later change of amountBuy would not alter these labels.
  const Element price = Price(Currency::Mcoin, std::to_string(offer.amountBuy));
  // Two pairs, one for buying and one for refilling, each with a paid and a free button. They are
  // bound to separate fields so that the component can pick among them; no click is wired here.
  const Element buttons =
      Row(MainButton("Buy", price).Bind(offer.buttonBuyCoinsBuyFireExiting),
          TicketOrAdButton("BuyFree", Term("Free")).Bind(offer.buttonBuyFull),
          MainButton("Refill", price).Bind(offer.buttonBuyCoinsFireExiting),
          TicketOrAdButton("RefillFree", Term("Free")).Bind(offer.buttonAdsFull));
  const Element card =
      ListRow(Portrait(Emoji("🧯"), 96), Column(Label().Bind(offer.textDes), buttons),
              CloseButton().OnClick(offer, &PopupConditionFireExiting::Close));
  // The card is hidden, not the root, so the component on the root stays active and can bring the
  // card up.
  Layer(card.BlocksTouches().At(anchor::kTop, 0, -130).Hidden().Bind(offer.popup)).BuildOn(root);
}

}  // namespace

// The offer panel keeps a reference to the extinguisher, which is therefore built first, as the
// argument of the call.
void AddFire(SceneObject& scene, SceneObject& canvas) {
  SceneObject& group = scene.AddChild("FireSafety");
  AddFlames(group);
  AddOfferPanel(canvas, AddExtinguisher(group));
}

}  // namespace dunholt
