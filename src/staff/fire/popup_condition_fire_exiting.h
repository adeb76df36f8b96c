// The small panel that offers an extinguisher or a refill. It belongs to the scene, and play goes
// on around it.
#pragma once

#include "framework/singleton.h"

namespace dunholt {

class Button;
class FireExitinguisherRaycast;
class Text;

class PopupConditionFireExiting : public SceneSingleton<PopupConditionFireExiting> {
 public:
  static constexpr const char* TITLE_BUY = "Get a fire extinguisher now!";
  static constexpr const char* TITLE_FULL = "Fill full the fire extinguisher!";
  // Mcoin.
  static constexpr int amountBuy = 10;

  Ref<SceneObject> popup;
  Ref<Text> textDes;
  // For mcoin, and for a ticket or an ad. The second of each pair gives nothing.
  Ref<Button> buttonBuyCoinsBuyFireExiting, buttonBuyFull;
  Ref<Button> buttonBuyCoinsFireExiting, buttonAdsFull;
  // The one that a purchase fills.
  Ref<FireExitinguisherRaycast> extinguisher;

  void OfferExtinguisher();
  void OfferRefill(FireExitinguisherRaycast& empty);
  void Close() { popup->Off(); }

 private:
  void Created() override;
  void ActivePopup(bool isBuy);
  // The titles are the game's own words, shown as they stand in every language.
  void SetTextBuy();
  void SetTextFull();
  void BuyCoinsFireExitting();
  void BuyCoinsFireExittingFull();
};

}  // namespace dunholt
