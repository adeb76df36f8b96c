/*
 * Sets up the buttons for litter in the hand and passes the carried object on. Dropping is only
 * raised as an event, while using it on a trash can disposes of it and then frees the hand.
 */
#include "staff/litter/ui_control_littering.h"

#include "customers/npc/npc_manager.h"
#include "framework/events/game_play_event.h"
#include "player/aim/identify_objects.h"
#include "player/hands/ui_control_state_manager.h"

namespace dunholt {

void UiControlLittering::OnEnter() {
  UIControlBase::OnEnter();
  Show({BtnHand, BtnDropBox});
  Hide({BtnPutInBox, BtnThrow});
  OnClickUntilExit(*BtnDropBox, [] { GamePlayEvent::DropBox.Raise(); });
  Carry(IdentifyObjects::Instance()->boxInHand);
}

void UiControlLittering::Use(SceneObject& aimed) {
  if (IdentifyObjects::Instance()->objectType != ObjectType::Trash) return;
  NpcManager::Instance()->DeSpawnGarbage();
  Dispose(aimed, [this] {
    selectBox->Off();
    UIControlStateManager::Instance()->ChangeState(UIControlState::free_hand);
  });
}

}  // namespace dunholt
