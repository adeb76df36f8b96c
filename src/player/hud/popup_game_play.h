// The HUD of the store scene. It is shown once and stays, and it also owns the store's day, the
// delivery queue and the player's experience; each of those has a source file of its own.
#pragma once

#include <string>
#include <vector>

#include "framework/popups/popup.h"

namespace dunholt {

class BtnLeaveCheckout;
class Button;
class ControlTutAnimation;
class DeliveryUI;
class HandTutScreen;
class Slider;
class Text;
class TimeInGame;
class TutorialUI;
enum class HouseMaterialType;
enum class ShopType;
struct ItemCart;

class PopupGamePlay : public Popup<PopupGamePlay> {
 public:
  // A tick is one minute of the day, which runs from 08:00 to 21:00.
  static constexpr int kTicksPerDay = 780;

  // The upper and the lower part, which wait until the player has learnt to walk.
  Ref<SceneObject> top;
  Ref<SceneObject> bot;
  Ref<SceneObject> spawnFastNotiTrans;

  void Init() override;
  void ShowFastNoti(const std::string& key);

  // The day (hud_clock.cpp).

  // A day of 39 seconds, for testers.
  bool testTime = false;
  Ref<TimeInGame> timeInGame;
  Ref<Text> day;
  Ref<Slider> storeRate;
  Ref<Slider> cleanProcess;
  // The day is over; and it would be, but for the customers inside.
  Ref<TweenClip> notiEndday;
  Ref<TweenClip> notiNotEndday;
  Ref<Button> btnNextDay;
  Ref<BtnLeaveCheckout> btnCheckout;

  void OpenCloseStore(bool open);
  void EndDayMarket();
  // Shows the clock at that tick.
  void ConvertTimeFormat(int ticks);

  // Deliveries (hud_deliveries.cpp).

  // Of the line that is on its way, in seconds.
  float remainingTime = 0;
  bool isDelivering = false;
  bool isCountDownDelivering = false;
  Ref<DeliveryUI> deliveryUI;
  Ref<TweenClip> deliveryBoard;
  // The board's price text: the player pays what it says.
  Ref<Text> mcoinToSpeedUp;
  Ref<Button> speedUpByAd;
  Ref<SceneObject> SpeedUpDeliveryAds;
  Ref<SceneObject> SpeedUpDeliveryByTicket;

  void UpdateDeleveryProductTime(const std::vector<ItemCart>& lines);
  // The running line arrives at its next second.
  void CompleteOneOrderNow();
  void CheckShowDeliveryState();
  void SpeedUp();
  void SpeedUpByAd();

  // Experience (hud_experience.cpp).

  Ref<Text> storeLevel;
  Ref<Slider> levelProcess;

  // Gives one level at most; what is over waits for the next gain.
  void UpdateExp(int exp);
  // The next level, whatever the experience.
  void UptoLevel();

  // Buttons and the gates that show them (hud_buttons.cpp).

  Ref<Button> btnMenu, btnShop, btnStarterPack, btnTip;
  Ref<SceneObject> sevenDaysButton, startUpButton, bigSalesIcon, premiumIcon;
  Ref<SceneObject> eventRareFishingBtn, btnMaterialView, btnBuildingProcess;

  static void OpenShop(ShopType section);
  // Runs all of the gates below.
  void CheckShowBtnWhenUpdateLv();
  void CheckActiveButtonPack();
  void CheckActiveSevenDays();
  void CheckShowBtnTip();
  void CheckShowBtnShop();
  void CheckActiveStartup();
  void CheckShowBigSalePack();
  void CheckShowPremiumMemberPack();
  void CheckShowEventRareFish();
  void CheckBtnMaterialView();
  // For the shelf that the player aims at.
  void ShowBtnUpgradeShelf(bool active);
  // Icons fly in from `matIconSpawn`, which may be empty.
  void ClaimHouseMaterial(HouseMaterialType matType, Ref<SceneObject> matIconSpawn, int matAmount);
  void SetActivBtnBuildingProcess(bool active);

  // The tutorial's parts (hud_tutorial.cpp).

  Ref<TutorialUI> tutorialUI;
  Ref<HandTutScreen> handTutScreen;
  Ref<ControlTutAnimation> controlTutAnim;
  Ref<SceneObject> joyStickHanTut;
  Ref<SceneObject> speedUpDeliveryHandTut;

  // Shows the parts of the HUD that the lessons have reached.
  void SetStateTut();
  // Points a hand at something in the world; an empty target takes it away.
  void SetHandTutScreenTarget(Ref<SceneObject> target);
  void PlayTutAnim(bool forward);
  void ShowTutorial();

 private:
  enum class DayEnd { NotYet, CustomersInside, Over };

  void Shown() override;
  void Started() override;
  void UpdateState();

  void ShowDay();
  void ResumeDay();
  Routine RunClock();
  void CloseForTheDay();
  void ShowDayEnd(DayEnd state);
  void NextDay();

  Routine HandleNextItemDelivery();
  Routine CountdownDeliveryTime(float deliveryTime);
  void ShowRemainingTime();
  void CompleteOneDelivery();
  void CheckDeliveryComplete();
  void BuyDeliveryPack();

  void ShowExperience();
  void WireButtons();
  void HideTutorial();

  int timeStart = 0;
  RoutineHandle showingUpgradeButton;
  Tween handScreenBtnTween;
};

}  // namespace dunholt
