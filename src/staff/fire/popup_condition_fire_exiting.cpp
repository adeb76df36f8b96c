/*
 * Shows one panel for two offers, a new extinguisher or a refill, and carries out the purchase in
 * mcoin. ActivePopup swaps the button pairs, so a player sees the buttons of one offer at a time.
 * Both purchases act on the same extinguisher reference, which OfferRefill points at the empty
 * one.
 */
#include "staff/fire/popup_condition_fire_exiting.h"

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "shell/currency/currency_manager.h"
#include "staff/fire/fire_exitinguisher_raycast.h"
#include "staff/spawm_object_manager.h"

namespace dunholt {

void PopupConditionFireExiting::Created() {
  SceneSingleton::Created();
  buttonBuyCoinsBuyFireExiting->onClick.Subscribe(*this,
                                                  &PopupConditionFireExiting::BuyCoinsFireExitting);
  buttonBuyCoinsFireExiting->onClick.Subscribe(
      *this, &PopupConditionFireExiting::BuyCoinsFireExittingFull);
}

void PopupConditionFireExiting::OfferExtinguisher() {
  ActivePopup(true);
  SetTextBuy();
}

void PopupConditionFireExiting::OfferRefill(FireExitinguisherRaycast& empty) {
  extinguisher = empty;
  ActivePopup(false);
  SetTextFull();
}

void PopupConditionFireExiting::SetTextBuy() { textDes->SetText(TITLE_BUY); }

void PopupConditionFireExiting::SetTextFull() { textDes->SetText(TITLE_FULL); }

void PopupConditionFireExiting::ActivePopup(bool isBuy) {
  popup->On();
  for (const auto& button : {buttonBuyCoinsBuyFireExiting, buttonBuyFull}) button->SetActive(isBuy);
  for (const auto& button : {buttonBuyCoinsFireExiting, buttonAdsFull}) button->SetActive(!isBuy);
}

void PopupConditionFireExiting::BuyCoinsFireExitting() {
  // Payment comes first: if it is refused, nothing is given and the panel stays open.
  if (!CurrencyManager::Instance()->SpendMcoin(amountBuy, true)) return;
  // Switched on before it is filled, then counted as owned; DestroyFire makes this offer when that
  // count is 0.
  extinguisher->On();
  extinguisher->FullFire();
  SpawmObjectManager::SetFireExitingAmount(SpawmObjectManager::FireExitingAmount() + 1);
  Close();
}

void PopupConditionFireExiting::BuyCoinsFireExittingFull() {
  if (!CurrencyManager::Instance()->SpendMcoin(amountBuy, true)) return;
  extinguisher->FullFire();
  Close();
}

}  // namespace dunholt
