/*
 * Turns a tap on a furniture box into a real fixture and hands that over to be placed, while the
 * box is hidden but kept. A shelf or register is provisional: fixtureKey names the record that
 * stays out of stored saves until DeleteBox settles the placement or the box is shown again. A
 * broom needs no placement, so it is selected by code and the box's record goes at once.
 */
#include "stock/boxes/box_funiture_raycast.h"

#include "customers/checkout/cash_register.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "framework/utils/waiting.h"
#include "player/aim/identify_objects.h"
#include "player/hands/ui_control_state_manager.h"
#include "player/placement/put_down_fixtures.h"
#include "shell/save/data_manager.h"
#include "shell/save/game_data.h"
#include "staff/litter/broom.h"
#include "stock/boxes/box.h"
#include "stock/boxes/box_popups.h"
#include "stock/shelves/shelf.h"
#include "stock/shelves/shelf_manager.h"

namespace dunholt {

void BoxFunitureRaycast::Created() {
  ItemRaycast::Created();
  box = Get<Box>();
}

void BoxFunitureRaycast::Shown() {
  isSelected = false;
  EndConfirmation();
}

// The scene ends in the middle of a placement: the box stays, so the fixture goes, or the store
// that comes back would have both.
void BoxFunitureRaycast::Destroyed() {
  // Empty when no placement is open: none was begun, or DeleteBox or Shown has ended it. A broom
  // never sets it.
  if (fixtureKey.empty()) return;
  DataManager& data = *DataManager::Instance();
  // The key does not tell a shelf from a register, so both containers are asked to drop it, though
  // only one can hold the record.
  data.DeleteShelfByKey(fixtureKey);
  data.CashRegisterContainerPrefs().cashRegisterDataContainer.Erase(fixtureKey);
  EndConfirmation();
}

void BoxFunitureRaycast::OnEnter() {
  ItemRaycast::OnEnter();
  PopupBoxShelfInforView::Show(EnumName(box->shelfSize), EnumName(box->shelfType));
}

void BoxFunitureRaycast::OnExit() {
  ItemRaycast::OnExit();
  PopupBoxShelfInforView::Dismiss();
}

void BoxFunitureRaycast::Selected(int /*k*/) {
  // The flag is set and its old value tested in one step, so a second tap before the box hides
  // cannot build a second fixture. It stays set until the box is shown again.
  if (std::exchange(isSelected, true)) return;
  if (box->shelfType == TypeContain::Broom) {
    PopupBoxShelfInforView::Dismiss();
    StartRoutine(UnpackBroom());
  } else if (box->shelfType == TypeContain::Cash_register) {
    StartRoutine(UnpackRegister());
  } else {
    StartRoutine(UnpackShelf());
  }
}

Routine BoxFunitureRaycast::UnpackBroom() {
  const Ref<Broom> broom =
      BroomManager::Instance()->CreatNewBroom(Object().Position(), Object().Rotation());
  co_await EndOfFrame();
  IdentifyObjects& aim = *IdentifyObjects::Instance();
  // The broom takes the box's place as the aimed object and then gets the calls of an aim and a
  // tap, so the player ends up with it without aiming anew.
  aim.targetTransform = broom->Object();
  aim.objectType = ObjectType::Empty;
  broom->broomRaycast->OnEnter();
  broom->broomRaycast->Selected(0);
  DeleteBox();
  co_await HideOneFrameLater();
}

Routine BoxFunitureRaycast::UnpackRegister() {
  const Ref<SceneObject> cashRegister = CashRegisterManager::Instance()
                                            ->CreatNewCashRegister(Object().Position(), kNoRotation)
                                            .Object();
  // Comes before the first wait, so that a save made during that wait already leaves the register
  // out.
  AwaitConfirmation(*cashRegister);
  co_await EndOfFrame();
  IdentifyObjects& aim = *IdentifyObjects::Instance();
  // Otherwise it would not notice the box again after a cancel.
  aim.OnExit();
  aim.targetTransform = cashRegister;
  UIControlStateManager& hands = *UIControlStateManager::Instance();
  // The panel learns which box it serves before the change of state brings it into use.
  hands.uIPutDownCashier->SetBoxSpawn(*this);
  hands.ChangeState(UIControlState::put_down_cashcouter);
  co_await HideOneFrameLater();
}

Routine BoxFunitureRaycast::UnpackShelf() {
  const Ref<SceneObject> shelf =
      ShelfManager::Instance()
          ->CreatNewShelf(box->shelfType, box->shelfSize, Object().Position(), kNoRotation)
          .Object();
  AwaitConfirmation(*shelf);
  co_await EndOfFrame();
  UIPutdownShelf& panel = *UIControlStateManager::Instance()->uiPutDownShelf;
  panel.On();
  panel.SetBoxSpawn(*this);
  panel.SetObjTransform(*shelf);
  co_await HideOneFrameLater();
}

// The box goes at the end of the frame after the tap's.
Routine BoxFunitureRaycast::HideOneFrameLater() {
  co_await EndOfFrame();
  Off();
}

// A save made during the placement would else hold both the box and its fixture: one item twice.
void BoxFunitureRaycast::AwaitConfirmation(const SceneObject& fixture) {
  IdentifyObjects::Instance()->isPutDownObj = true;
  fixtureKey = fixture.name;
  DataManager::AmendStoredCopy.Subscribe(*this, [this](GameData& stored) {
    // Only the copy that is being stored loses the record; the live data keeps it, which is why
    // Destroyed has to delete it there.
    stored.shelfContainerPrefs.shelfDataContainer.Erase(fixtureKey);
    stored.cashRegisterContainerPrefs.cashRegisterDataContainer.Erase(fixtureKey);
  });
}

void BoxFunitureRaycast::EndConfirmation() {
  fixtureKey.clear();
  DataManager::AmendStoredCopy.Unsubscribe(*this);
}

void BoxFunitureRaycast::DeleteBox() {
  // The box's record goes and the fixture's starts to count in the same call, so no save can fall
  // between them and hold both or neither.
  box->DeleteData();
  EndConfirmation();
}

void BoxFunitureRaycast::ResetBox() {
  Object().SetLocalScale(1);
  StartRoutine(WaitForEndOfFrame([this] {
    Get<RigidBody>()->SetKinematic(false);
    Get<Collider>()->SetEnabled(true);
  }));
}

}  // namespace dunholt
