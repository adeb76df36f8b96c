#include "content/player/player.h"

#include "content/stock/movable.h"
#include "content/town/store_props.h"
#include "customers/checkout/payment_state.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/animator.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/physics/character_body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "framework/layers.h"
#include "player/aim/fixed_raycasts.h"
#include "player/aim/identify_objects.h"
#include "player/control/character_movement.h"
#include "player/control/game_controller_manager.h"
#include "player/control/look_swipe_control.h"
#include "player/player_value_manager.h"
#include "stock/placement/game_item_display.h"

namespace dunholt {
namespace {

constexpr float kBodyHeight = 1.8f;
constexpr float kBodyRadius = 0.28f;
constexpr float kEyeHeight = 1.6f;
constexpr float kRestingPitch = 3;
// Whoever comes nearer the eye than this fades out, and is gone at half of it: a face never fills
// the view.
constexpr float kFigureFade = 0.9f;
// The first look from the street: up far enough that the shop's name sign clears the HUD's lanes.
constexpr float kStreetPitch = -6;
// From the eye: low enough that an open box leaves the crosshair clear.
constexpr Vec3 kHand{0, -0.39f, 0.9f};
// Shows what is in the box, and sends a throw upwards.
constexpr float kHandTilt = -14;
constexpr Vec3 kBroomHand{0.35f, -0.45f, 0.8f};
constexpr Vec3 kCashSpawn{0, 0, 1.5f};

void AddWalking(SceneObject& body) {
  auto& movement = body.Add<CharacterMovement>();
  movement.moveSpeed = 3.6f;
  movement.timeToEndTut = 0.5f;
  movement.footstepInterval = 0.38f;
  // Barely past the body, so that only a head-on push stops and every other one slides.
  movement.rayDistance = kBodyRadius + 0.005f;
  movement.obstacleLayer = MaskOf(layers::kWall, layers::kBoundary);
}

void AddLooking(SceneObject& body) {
  SceneObject& eye = body.AddChild("Camera", kUp * (kEyeHeight - kBodyHeight / 2));
  eye.SetLocalEuler({kRestingPitch, 0, 0});
  // Across a counter a customer is more than twice as far.
  eye.Add<Camera>().figureFadeDistance = kFigureFade;
  eye.Add<AudioListener>();

  auto& look = body.Add<LookSwipeControl>();
  look.camTransform = eye;
  look.currentY = look.originalY = kRestingPitch;
  look.smoothRotate = 20;
  look.timeToEndTut = 0.5f;
  // The share of the remaining turn that one frame takes.
  look.rotationCurve = {{{0, 0}, {0.4f, 0.08f}, {0.8f, 0.3f}, {1, 1}}};
}

void LookAtPitch(SceneObject& body, float pitch) {
  auto& look = *body.Get<LookSwipeControl>();
  look.camTransform->SetLocalEuler({pitch, 0, 0});
  look.currentY = pitch;
}

void AddControlStates(SceneObject& body) {
  auto& walking = body.Add<ControlState>();
  walking.characterMovement = body.Get<CharacterMovement>();
  walking.lookSwipeControl = body.Get<LookSwipeControl>();
  walking.identifyObjects = body.Get<IdentifyObjects>();

  auto& controller = body.Add<GameControllerManager>();
  controller.controlState = Ref(walking);
  controller.fishingState = Ref(body.Add<FishingState>());
  controller.viewHouseState = Ref(body.Add<ViewHouseState>());
  auto& paying = body.Add<PaymentState>();
  paying.player = body;
  paying.identifyPayment = body.Add<IdentifyPayment>();
  controller.paymentState = Ref(paying);
}

}  // namespace

SceneObject& AddPlayerBody(SceneObject& scene, const plan::Spot& start) {
  SceneObject& body = scene.AddChild("Player", start.position + kUp * kBodyHeight / 2.f, start.yaw);
  body.tag = tags::kPlayer;
  body.layer = layers::kPlayer;
  body.Add<CapsuleCollider>(kBodyRadius, kBodyHeight);
  body.Add<CharacterBody>();
  // People walk round the player, and never through the camera.
  body.Add<NavObstacle>().radius = kBodyRadius;
  AddWalking(body);
  AddLooking(body);
  body.Add<IdentifyObjects>();
  return body;
}

SceneObject& AddPlayer(SceneObject& scene) {
  SceneObject& body = AddPlayerBody(scene, plan::kPlayerStart);
  LookAtPitch(body, kStreetPitch);
  auto& values = body.Add<PlayerValueManager>();
  values.playerTransform = body;
  values.footPoint = body.AddChild("Foot", -kUp * kBodyHeight / 2.f);
  values.characterMovement = body.Get<CharacterMovement>();
  values.lookSwipeControl = body.Get<LookSwipeControl>();
  SceneObject& eye = *values.lookSwipeControl->camTransform;
  values.handPlayer = eye.AddChild("HandPoint", kHand);
  values.handPlayer->SetLocalEuler({kHandTilt, 0, 0});
  values.handPlayerBroom = eye.AddChild("BroomPoint", kBroomHand);
  values.spawnCashWorld = eye.AddChild("CashSpawn", kCashSpawn);
  values.doorMarket = plan::AddAt(scene, "DoorPoint", plan::kDoor);
  AddControlStates(body);
  return body;
}

SceneObject& AddTrashCan(SceneObject& store) {
  const TrashCanModel model = AddTrashCanModel(store);
  auto& can = model.root.Add<TrashCanRaycast>();
  can.animator = model.animator;
  can.shockerPos = model.standPoint;
  can.trashTarget = model.mouth;
  can.arrowTut = AddTutorialArrow(model.root, kUp * (kTrashCanHeight + 0.15f));
  model.root.Add<Outline>();
  model.root.Add<TrashcanDisplay>();
  return model.root;
}

SceneObject& AddElevator(SceneObject& store) {
  SceneObject& root = AddElevatorModel(store);
  root.Add<ElevatorRaycast>();
  root.Add<Outline>();
  root.Add<ObjectRaycastDisplay>();
  return root;
}

}  // namespace dunholt
