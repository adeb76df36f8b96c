// What the HUD's buttons open, and the levels and purchases that show or hide them.
#include "building/house/house_hud_buttons.h"
#include "customers/checkout/popup_tip_reward.h"
#include "engine/core/random.h"
#include "engine/ui/controls.h"
#include "minigames/fishing/golden_time.h"
#include "monetisation/offers/big_sale.h"
#include "monetisation/packs/item_pack.h"
#include "monetisation/seven_day/event_clock.h"
#include "monetisation/startup/popup_startup.h"
#include "player/aim/identify_objects.h"
#include "player/hands/hand_buttons.h"
#include "player/hud/popup_game_play.h"
#include "player/menu/side_menu.h"
#include "player/tutorial/tutorial_ui.h"
#include "shell/config/config_gameplay.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/pastime_prefs.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"
#include "stock/shelves/shelf.h"
#include "stock/shelves/shelf_popups.h"
#include "stock/shop/popup_shop.h"

namespace dunholt {
namespace {

// The last day is included: the seven-day button still shows on login day 7 and is gone on day 8.
constexpr int kLastLoginDay = 7;
// A shelf at this level has nothing left to upgrade: at level 3 the button can still show, at 4 it
// stays hidden.
constexpr int kTopShelfLevel = 4;

const ConfigGameplay& Config() { return ConfigExtension::GetConfigGameplay(); }
const PackPrefs& Packs() { return DataManager::Instance()->PackPrefs(); }
// The level named in the config counts as reached, so a threshold of 5 already passes at level 5.
bool HasReached(int level) { return DataManager::Instance()->UserPrefs().level >= level; }

bool HasNoAdsPack() { return Packs().buyNoAds1 || Packs().buyNoAds2 || Packs().buyNoAds3; }

// Owning a pack, a level below the configured one or a completed big sale each rule the offer out
// before any timing is looked at.
bool IsBigSaleOffered() {
  const PackPrefs& packs = Packs();
  if (OwnsAnyPack() || !HasReached(Config().levelShowBigSalePack) || packs.CheckBuyAllBigSale()) {
    return false;
  }
  // The popup's own answer is enough by itself. Only when it says no do the saved flag and the
  // time since the last showing decide, and both must hold.
  if (PopupBigSales::CheckShowButton()) return true;
  return packs.GetTimeFromLastShowBigSale() > 0 && packs.showBigSale_2;
}

// At most one for each UTC day: none on the day on which the last one ended.
void ScheduleGoldenTimeIfDue(FishingPrefs& fishing, DateTime now) {
  // A start that still lies ahead is kept, so calling this at every level-up does not push the
  // event further away.
  if (now < fishing.StartTimeShowEventRareFish()) return;
  // Dates are compared, not hours: an event that ended at 00:30 blocks a new one until midnight
  // UTC. A running event ends today or later, so it is never overwritten here either.
  if (fishing.EndTimeShowEventRareFish().Date() >= now.Date()) return;
  const DateTime start = now.AddMinutes(
      Random::Range(Config().minStartRareFishingMinute, Config().maxStartRareFishingMinute + 1));
  // The end is counted from the drawn start, not from now, so the wait before the event takes
  // nothing off its length.
  fishing.SetStartTimeShowEventRareFish(start);
  fishing.SetEndTimeShowEventRareFish(start.AddHours(Config().eventRareFishingTimSpan));
}

}  // namespace

void PopupGamePlay::WireButtons() {
  btnMenu->onClick.Subscribe(*this, [] { PopupFunctionExtend::Show(); });
  btnShop->onClick.Subscribe(*this, [] { OpenShop(ShopType::Pack); });
  btnTip->onClick.Subscribe(*this, [] { PopupTipReward::Show(); });
  btnStarterPack->onClick.Subscribe(*this, [] { PopupStarterPack::Show(); });
}

void PopupGamePlay::OpenShop(ShopType section) { PopupShop::Show(section); }

// Each check reads the saved state afresh and sets its button either way, so this can be called
// again at any time. The shop's check does not depend on the level at all.
void PopupGamePlay::CheckShowBtnWhenUpdateLv() {
  CheckActiveButtonPack();
  CheckActiveSevenDays();
  CheckShowBtnTip();
  CheckShowBtnShop();
  CheckActiveStartup();
  CheckShowBigSalePack();
  CheckShowPremiumMemberPack();
  CheckShowEventRareFish();
  CheckBtnMaterialView();
}

// The starter pack is offered only to a player who already owns one of the three no-ads packs, and
// goes once it is bought.
void PopupGamePlay::CheckActiveButtonPack() {
  btnStarterPack->SetActive(HasNoAdsPack() && HasReached(Config().levelShowNoAdsPack) &&
                            !Packs().buyStarterPack);
}

void PopupGamePlay::CheckActiveSevenDays() {
  sevenDaysButton->SetActive(SevenDayEvent::GetLoginDay() <= kLastLoginDay &&
                             HasReached(Config().levelShowSevenDayBtn));
}

// Days here are the store's, not the calendar's: a tip last rewarded on day 3 hides the button for
// the rest of day 3, and it can return on day 4.
void PopupGamePlay::CheckShowBtnTip() {
  DataManager& data = *DataManager::Instance();
  btnTip->SetActive(data.UserPrefs().lastDayRewardTip < data.DayGameplayPrefs().day &&
                    HasReached(Config().levelShowTip));
}

void PopupGamePlay::CheckShowBtnShop() {
  const TutorialPrefs& tutorial = DataManager::Instance()->TutorialPrefs();
  btnShop->SetActive(GameManager::Instance()->CheckPayment2Complete() ||
                     (tutorial.unlockNewLicense && tutorial.gotoViewShelf));
}

void PopupGamePlay::CheckActiveStartup() {
  startUpButton->SetActive(HasReached(Config().levelShowStartUpPack) &&
                           PopupStartup::CheckShowButton());
}

void PopupGamePlay::CheckShowBigSalePack() { bigSalesIcon->SetActive(IsBigSaleOffered()); }

void PopupGamePlay::CheckShowPremiumMemberPack() {
  premiumIcon->SetActive(HasReached(Config().levelShowPremiumPack) && !Packs().IsMember());
}

void PopupGamePlay::CheckShowEventRareFish() {
  if (!HasReached(Config().levelShowFishingFeature)) return eventRareFishingBtn->Off();
  FishingPrefs& fishing = DataManager::Instance()->FishingPrefs();
  const DateTime now = Clock::UtcNow();
  // Must come before the times are read below, so that an event scheduled by this very call shows
  // its button at once.
  ScheduleGoldenTimeIfDue(fishing, now);

  // With a start at 10:30 and an end at 11:30, the button counts down to the start at 10:00, to
  // the end at 11:00, and is hidden from 11:30 on.
  const bool isComing = now < fishing.StartTimeShowEventRareFish();
  const bool isShown = isComing || now < fishing.EndTimeShowEventRareFish();
  eventRareFishingBtn->SetActive(isShown);
  if (!isShown) return;
  BtnGoldenTimeFishing& button = *eventRareFishingBtn->Get<BtnGoldenTimeFishing>();
  isComing ? button.StartCoundownEventStart() : button.StartCoundownEventEnd();
}

void PopupGamePlay::CheckBtnMaterialView() {
  btnMaterialView->SetActive(HasReached(Config().levelToUnlockLand));
}

void PopupGamePlay::SetActivBtnBuildingProcess(bool active) {
  btnBuildingProcess->SetActive(active);
}

void PopupGamePlay::ClaimHouseMaterial(HouseMaterialType matType, Ref<SceneObject> matIconSpawn,
                                       int matAmount) {
  btnMaterialView->Get<BtnMaterialView>()->AddMat(matType, matIconSpawn, matAmount);
  // Until the tutorial's purchase step is marked as done, every claim of sand has the tutorial
  // check its progress.
  if (matType == HouseMaterialType::Sand &&
      !DataManager::Instance()->HouseBuildingPrefs().buyMatTut) {
    tutorialUI->CheckBuyMaterialProcess();
  }
}

// The aim knows its new target by the end of the frame.
void PopupGamePlay::ShowBtnUpgradeShelf(bool active) {
  // Else an aim that leaves a shelf in the frame it came would still show its button.
  showingUpgradeButton.Stop();
  if (!active) return ButtonsControl::Instance()->btnUpgShelf->Off();
  showingUpgradeButton = StartRoutine(DelayCallbackEndOfFrame([this] {
    Button& btnUpgShelf = *ButtonsControl::Instance()->btnUpgShelf;
    // Read inside the delayed callback, not when the routine is started, because the aim may not
    // have settled before then.
    const Ref<SceneObject> target = IdentifyObjects::Instance()->targetTransform;
    // The aim may rest on a part of the shelf, so the shelf is looked for among the target's
    // parents.
    const Ref<Shelf> shelf = target ? target->GetInParents<Shelf>() : nullptr;
    btnUpgShelf.SetActive(shelf && shelf->currentLevel < kTopShelfLevel &&
                          HasReached(Config().levelShowUpgradeShelfBtn));
    // Drops the handler of the shelf aimed at before. Otherwise handlers would pile up, and one
    // tap would open a popup for each of those shelves.
    btnUpgShelf.onClick.Unsubscribe(*this);
    if (!shelf) return;
    btnUpgShelf.onClick.Subscribe(*this, [shelf] {
      // Tested again at the tap, since the shelf may have gone after the aim found it.
      if (shelf) PopupUpgradeShelf::Show(*shelf);
    });
  }));
}

}  // namespace dunholt
