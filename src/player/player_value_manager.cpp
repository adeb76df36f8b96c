/*
 * Hands the locks on looking and walking to the controls that obey them, and answers customers'
 * draws from shipped tables. Two separate things govern looking: SetCanLook switches the swipe
 * control directly, while ShowPopUp keeps the count behind IsLook. SetCanLook leaves that count
 * alone.
 */
#include "player/player_value_manager.h"

#include <algorithm>

#include "customers/npc/npc_payment_generate.h"
#include "framework/events/game_event.h"
#include "player/control/character_movement.h"
#include "player/control/look_swipe_control.h"
#include "player/control/touch_control_manager.h"
#include "shell/config/product_container.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"

namespace dunholt {

void PlayerValueManager::Shown() { Listen(GameEvent::ShowPopUp, &PlayerValueManager::ShowPopUp); }

// A touch on the joystick from the scene before, or a lock left by it, would carry over.
void PlayerValueManager::Started() {
  SetIsHoldBox(false);
  SetCanLook(true);
  SetCanMove(true);
}

// Steps add up, so overlapping popups each need their own undoing: from 1, two steps of -1 give
// -1, one +1 gives 0, which still locks, and a second +1 gives 1.
void PlayerValueManager::ShowPopUp(int step) {
  cntLook_ += step;
  canLook_ = cntLook_ > 0;
  GameEvent::SetLook.Raise(canLook_);
}

void PlayerValueManager::SetIsHoldBox(bool holding) {
  isHoldBox_ = holding;
  if (!holding) TypeContainHold = TypeContain::None;
}

void PlayerValueManager::SetCanLook(bool canLook) {
  lookSwipeControl->SetCanLook(canLook);
  if (canLook) Touch_Control_Manager::Get().isMoving = false;
}

void PlayerValueManager::SetCanMove(bool canMove) { characterMovement->canMove = canMove; }

int PlayerValueManager::QuantityProductBuy(int level) const {
  return NpcPaymentGenerate::Shipped().QuantityProductBuy(level);
}

float PlayerValueManager::RandomPrice(float total) const {
  return NpcPaymentGenerate::Shipped().RandomPrice(total);
}

int PlayerValueManager::GetMaxLicense() const {
  const int level = DataManager::Instance()->UserPrefs().level;
  int highest = 0;
  // The table need not be sorted: at level 7, unlock levels 3, 9 and 5 give 5.
  for (const LicenseStat& license : ProductContainer::Shipped().licenseContainer) {
    if (license.levelUnlock <= level) highest = std::max(highest, license.levelUnlock);
  }
  return highest;
}

}  // namespace dunholt
