// The Floor2 scene: the cafe over the shop. Hooks run in the order of this list.
#include "cafe/cakes/cake_product.h"
#include "cafe/control/floor2_player.h"
#include "cafe/drinks/beverage_machine.h"
#include "cafe/floor2_data.h"
#include "cafe/guests/counter.h"
#include "cafe/guests/table.h"
#include "cafe/shelves/shelves_manager.h"
#include "content/cafe/cafe.h"
#include "content/customers/market.h"
#include "content/framework/screen.h"
#include "content/player/player.h"
#include "content/sounds/sounds.h"
#include "framework/widgets/layout_aids.h"
#include "player/control/character_movement.h"
#include "player/control/look_swipe_control.h"

namespace dunholt {
namespace {

// From the eye: low enough that the cakes leave the crosshair clear, and tilted to show them.
constexpr Vec3 kHand{0, -0.38f, 0.98f};
constexpr float kHandTilt = -14;

void AddManagers(SceneObject& scene) {
  // These two take their objects with them when the scene ends.
  scene.AddChild("DataFloor2Manager").Add<DataFloor2Manager>();
  scene.AddChild("DataConnector").Add<DataConnector>();

  SceneObject& managers = scene.AddChild("Managers");
  managers.Add<CakeControllerManager>();
  managers.Add<ShelvesManager>();
  managers.Add<CounterManager>();
  managers.Add<TableManager>();
  managers.Add<BeverageMachineManager>();
}

void AddCafePlayer(SceneObject& scene) {
  SceneObject& body = AddPlayerBody(scene, cafe::kPlayerStart);
  auto& player = body.Add<PlayerControllerManager>();
  player.playerTransform = body;
  player.movement = body.Get<CharacterMovement>();
  player.lookSwipeControl = body.Get<LookSwipeControl>();
  player.handTransform = player.lookSwipeControl->camTransform->AddChild("HandPoint", kHand);
  player.handTransform->SetLocalEuler({kHandTilt, 0, 0});

  auto& walking = body.Add<MovementState>();
  walking.characterMovement = player.movement;
  walking.lookSwipeControl = player.lookSwipeControl;
  auto& paying = body.Add<PaymentFloor2State>();
  body.Add<GameControllerFloor2Manager>().states = {walking, paying};
}

void BuildFloor2(SceneObject& scene) {
  AddAudioManager(scene);
  AddMusicManager(scene);
  AddManagers(scene);

  cafe::AddRoom(scene);
  cafe::AddFurniture(scene);
  AddWalkableMesh(scene, cafe::kRoom);
  cafe::AddPeople(scene);

  AddCafePlayer(scene);
  SceneObject& screen = AddScreen(scene);
  screen.Add<FixCanvasScaler>();
  cafe::AddControls(screen);
}

const SceneDefinition kFloor2("Floor2", BuildFloor2);

}  // namespace
}  // namespace dunholt
