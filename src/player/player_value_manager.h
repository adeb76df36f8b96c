// How the rest of the scene reaches the player: the hands, the locks on walking and looking, and
// what customers draw by the player's level.
#pragma once

#include "framework/singleton.h"
#include "stock/shelves/shelf_types.h"

namespace dunholt {

class CashCounterManager;
class CharacterMovement;
class LookSwipeControl;

class PlayerValueManager : public SceneSingleton<PlayerValueManager> {
 public:
  // The middle of the body, and the ground under it.
  Ref<SceneObject> playerTransform;
  Ref<SceneObject> footPoint;
  // What is carried hangs from these.
  Ref<SceneObject> handPlayer;
  Ref<SceneObject> handPlayerBroom;
  Ref<CharacterMovement> characterMovement;
  Ref<LookSwipeControl> lookSwipeControl;
  Ref<SceneObject> doorMarket;
  // Where collected cash flies to the HUD from; a caller may move it first.
  Ref<SceneObject> spawnCashWorld;

  // The first box of the tutorial.
  Ref<SceneObject> boxTut;
  // The shelf kind of the carried box's products.
  TypeContain TypeContainHold = TypeContain::None;
  // Whether the player stands at a counter, and at which.
  bool isPayment = false;
  Ref<CashCounterManager> curCashCounterManager;
  bool isTest = false;

  bool IsHoldBox() const { return isHoldBox_; }
  void SetIsHoldBox(bool holding);
  // Whether the open popups allow looking and tapping.
  bool IsLook() const { return canLook_; }
  void SetCanLook(bool canLook);
  void SetCanMove(bool canMove);

  // The size of a customer's basket.
  int QuantityProductBuy(int level) const;
  // The cash that a customer hands over.
  float RandomPrice(float total) const;
  // The highest unlock level among the licences that the player's level has reached, or 0.
  int GetMaxLicense() const;

 private:
  void Shown() override;
  void Started() override;
  void ShowPopUp(int step);

  bool isHoldBox_ = false;
  bool canLook_ = false;
  int cntLook_ = 0;
};

}  // namespace dunholt
