/*
 * Shows a compartment's price and profit percentage, and reacts when the player aims at the tag.
 * ShowProduct binds it to a product, after which SetPrice events for that product refresh the
 * text. The collider goes off when the tag is hidden and comes back through BecomeTappable.
 * Entering and leaving the aim switch the outline, the hand hints and the price notice together.
 */
#include "stock/products/tag_price_raycast.h"

#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "player/aim/identify_objects.h"
#include "player/hud/notices.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"
#include "stock/stock_icons.h"

namespace dunholt {

void TagPriceRaycast::Shown() {
  Listen(GamePlayEvent::HandSelectButton, &TagPriceRaycast::Selected);
  Listen(GameEvent::SetPrice, &TagPriceRaycast::SetPrice);
  StartRoutine(BecomeTappable());
}

void TagPriceRaycast::Hidden() { collider->SetEnabled(false); }

// A tag that appears under the aim must not interrupt the filling that brought it up.
Routine TagPriceRaycast::BecomeTappable() {
  co_await EndOfFrame();
  co_await Until([] {
    const Ref<IdentifyObjects> aim = IdentifyObjects::Instance();
    return !aim || !aim->inSelectBoxState;
  });
  collider->SetEnabled(true);
}

void TagPriceRaycast::ShowProduct(int productId) {
  // Set first, because SetPrice ignores a product other than this one.
  idProductInFloor = productId;
  SetPrice(productId);
  On();
}

void TagPriceRaycast::SetPrice(int productId) {
  if (productId != idProductInFloor) return;
  UpdragePrice(DataManager::Instance()->GetProductPrice(productId));
}

void TagPriceRaycast::UpdragePrice(float value) {
  // A price of 0 unbinds the tag, so later price events for the product pass it by until
  // ShowProduct.
  if (value == 0) {
    idProductInFloor = 0;
  } else {
    priceText->SetText(CashText(value));
  }
}

void TagPriceRaycast::UpdateProfitValue(float profit) {
  currentProfit = profit;
  profitValue->SetActive(profit != 0);
  profitValue->SetText("+" + ShortestText(profit) + "%");
}

void TagPriceRaycast::OnEnter() {
  ItemRaycast::OnEnter();
  const TutorialPrefs& tutorial = DataManager::Instance()->TutorialPrefs();
  // The lesson lasts while throwBox is set and setUpPrice is not.
  const bool inLesson = tutorial.throwBox && !tutorial.setUpPrice;
  if (inLesson) GameEvent::PanelHandTutorial.Raise(true);
  SetOutlines(true, outlineGreenColor);
  GamePlayEvent::ShowHandTutBtn.Raise(true, inLesson);
  isSelected = true;
  if (idProductInFloor > 0) PopupForceNotification::Show(NotiScript::setupPrice);
}

void TagPriceRaycast::OnExit() {
  ItemRaycast::OnExit();
  // Once the price lesson is done, the hand panel is left as it is.
  if (!DataManager::Instance()->TutorialPrefs().setUpPrice) {
    GameEvent::PanelHandTutorial.Raise(false);
  }
  SetOutlines(false, outlineGreenColor);
  GamePlayEvent::ShowHandTutBtn.Raise(false, false);
  isSelected = false;
  PopupForceNotification::Dismiss();
}

void TagPriceRaycast::Selected(int /*k*/) {
  GamePlayEvent::SetHandDirectionTutScreenTarget.Raise(nullptr);
  PopupForceNotification::Dismiss();
}

}  // namespace dunholt
