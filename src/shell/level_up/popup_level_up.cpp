/*
 * Runs the level-up dialog from its opening to the introductions that follow it, and colours the
 * HUD's level badge. Init reads the level from the save, so the level must be raised before the
 * dialog opens. LoadRewards then switches the features on at once and gathers their row names,
 * which ShowRewards turns into rows one by one before the button grows. Continue reads the level
 * again to choose the rating request and the follow-ups, most of which wait for outroDuration so
 * that they come after this dialog's closing.
 */
#include "shell/level_up/popup_level_up.h"

#include "building/house/house_builder.h"
#include "building/house/house_building_manager.h"
#include "customers/checkout/popup_tip_reward.h"
#include "engine/motion/tween_clip.h"
#include "engine/scene/pool.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "minigames/fishing/fishing_manager.h"
#include "monetisation/offers/big_sale.h"
#include "monetisation/rewards/bonus_popups.h"
#include "monetisation/rewards/reward_box.h"
#include "monetisation/seven_day/popup_7day.h"
#include "monetisation/startup/popup_startup.h"
#include "player/hud/popup_game_play.h"
#include "shell/config/config_gameplay.h"
#include "shell/config/product_container.h"
#include "shell/currency/currency_reward.h"
#include "shell/feedback/popup_rate_game.h"
#include "shell/feedback/popup_support.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"
#include "shell/save/world_prefs.h"
#include "shell/startup/remote_config_manager.h"
#include "staff/spawm_object_manager.h"

namespace dunholt {
namespace {

// The levels at which things are introduced, besides those of the tuning.
enum : int {
  kRewardBoxLevel = 3,
  kRatingLevel = 4,
  kCleanerLevel = 5,
  kTipLevel = 6,
  kStartUpLevel = 7,
  kBigSaleLevel = 8,
  kStockerLevel = 11,
};
// The cleaner is announced ahead of coming.
constexpr int kCleanerNewsLevel = 3;
constexpr int kShopliftingLevel = 6;

constexpr int kBestRating = 5;
// A player who has put the rating off this often is asked once a day.
constexpr int kFewestAskings = 2;
constexpr int kMostAskings = 5;

// In a LevelStat this means that the level unlocks nothing of that kind. As a feature's id it
// gives a row without a mark in the shop.
constexpr int kNone = -1;
constexpr char kRowPool[] = "Items UI";
constexpr Color kMemberYellow{1, 0.92156863f, 0.015686275f, 1};

UserPrefs& User() { return DataManager::Instance()->UserPrefs(); }

void RefreshTutorial() {
  // The HUD may be absent, in which case only the event goes out.
  if (const auto hud = PopupGamePlay::Instance()) hud->ShowTutorial();
  GameEvent::CompleteTut.Raise();
}

// These two add the row of each thing that they unlock.

void UnlockFeatures(int level, std::vector<std::string>& rows) {
  // The tests are independent of one another, so a level that the tuning uses for several features
  // gets a row for each of them.
  const ConfigGameplay& config = ConfigExtension::GetConfigGameplay();
  if (level == config.levelShowSevenDayBtn) rows.push_back("Unlock 7-day missions");
  if (level == config.levelShowStartUpPack) rows.push_back("Unlock Special start-up");
  if (level == config.levelShowTip) rows.push_back("Unlock the tip feature");
  if (level == config.levelShowUpgradeShelfBtn) rows.push_back("Unlock the shelf upgrade feature");
  if (level == config.levelShowFishingFeature) {
    rows.push_back("Unlock fishing feature");
    if (const auto pier = FishingManager::Instance()) pier->ActiveFishingArea(true);
    RefreshTutorial();
  }
  // Land opens without a row of its own. Unlike the pier above, the house manager and its builder
  // must be present when this level is reached.
  if (level == config.levelToUnlockLand) {
    RefreshTutorial();
    HouseBuilder& builder = *HouseBuildingManager::Instance()->houseBuilder;
    builder.CheckBuilderState();
    builder.CheckTutorialLine();
  }
}

void UnlockOffers(const LevelStat& stat, std::vector<std::string>& rows) {
  DataManager& data = *DataManager::Instance();
  const auto offer = [&](std::string row, ShopType shop, int id) {
    rows.push_back(std::move(row));
    if (id != kNone) data.GameplayNotiPrefs().AddNew(shop, id);
  };
  if (stat.licenseUnlock != kNone) {
    // The shop's licence ids lie one below the stat's number: a licenseUnlock of 3 marks id 2.
    // Sections and warehouses use their numbers unchanged.
    offer("Unlock New License", ShopType::License, stat.licenseUnlock - 1);
  }
  if (stat.seactionUnlock != kNone) {
    offer("Unlock New Seaction", ShopType::Extend, stat.seactionUnlock);
  }
  if (stat.warehouseUnlock != kNone) {
    offer("Unlock New Warehouse", ShopType::Warehouse, stat.warehouseUnlock);
  }
  if (stat.level == kCleanerNewsLevel) rows.push_back("Unlock Cleaner Staff");
  if (stat.level == kShopliftingLevel) rows.push_back("Unlock Shoplifting feature");

  const std::optional<FeatureUnlock>& feature = stat.featureUnlock;
  // The feature comes last because this return ends the method: without a name there is no row, no
  // mark and no extra register.
  if (!feature || feature->featureName.empty()) return;
  offer(feature->featureName, ShopType::Service, feature->featureId);
  if (feature->featureId == ServiceId::kRegisters) {
    // This changes the save, so the rewards of a level must be loaded once only; loading them
    // twice would allow two more registers.
    ++data.ShelfContainerPrefs().currentCashRegisterCanBuy;
  }
}

}  // namespace

// Rows come from a pool, so a reused one has to play its entrance from the start again.
void LevelupRewardUI::Shown() { showAnimation->Restart(); }

void LevelupRewardUI::LoadInfor(const std::string& unlock) {
  des->SetTerm("LevelUp/" + unlock);
  picture->SetSprite(Sprite("LevelUp/" + unlock));
}

void PopupLevelUp::Init() {
  BasePopup::Init();
  const int level = User().level;
  // The first level-up also counts the level that the player began with.
  GamePlayEvent::UpdateMissionProcess.Raise(MissionId::kLevel, level < 3 ? 2 : 1);
  // Rewound and scaled to nothing, the button stays out of sight until LoadRewards or ShowRewards
  // restarts its clip.
  continueBtn->Rewind();
  continueBtn->Object().SetLocalScale(0);
  levelUpRewardText->Off();
  levelText->SetText(std::to_string(level));
  DataManager::Instance()->SetProperty();
  AudioManager::Instance()->PlayOneShot("Level_up");
  LoadRewards(level);
}

void PopupLevelUp::LoadRewards(int level) {
  // The rows of the level before may still be coming.
  StopRoutines();
  for (; !listReward.empty(); listReward.pop_back()) {
    Pool::Named(kRowPool).Despawn(listReward.back()->Object());
  }
  Sizing& room = listRewardTrans->Get<Widget>()->EditSizing();
  // Cleared before the early return below, so that a level without rows does not keep the room of
  // the one before.
  room.min.y = 0;

  const GameManager& game = *GameManager::Instance();
  const std::vector<LevelStat>& levels = game.productContainer.levelContainer;
  // Level 1 sits at index 0. If the table had 50 entries, level 51 would unlock nothing and its
  // button would come at once, without the delays of ShowRewards.
  if (level < 1 || level > std::ssize(levels)) return continueBtn->Restart();

  std::vector<std::string> unlocks;
  UnlockFeatures(level, unlocks);
  UnlockOffers(levels[level - 1], unlocks);
  if (!game.CheckPayment2Complete()) GameEvent::ShowNotiShop.Raise();
  // Must be worked out before the list is moved away in the next statement. Three rows at a pitch
  // of 80 would keep a height of 240.
  room.min.y = rowPitch * std::ssize(unlocks);
  StartRoutine(ShowRewards(std::move(unlocks)));
}

// The list is taken by value because the routine runs on after LoadRewards has returned; a
// reference would dangle after the first wait. With the default delays and two rows the button
// starts after 0.75 + 2 * 0.5 + 1 = 2.75 seconds, and with no rows after 1.75.
Routine PopupLevelUp::ShowRewards(std::vector<std::string> unlocks) {
  co_await Seconds(timeDelayFirstSpawnReward);
  levelUpRewardText->SetActive(!unlocks.empty());
  for (const std::string& unlock : unlocks) {
    SceneObject& row = Pool::Named(kRowPool).Spawn("Level Reward", listRewardTrans);
    listReward.push_back(row.Get<LevelupRewardUI>());
    listReward.back()->LoadInfor(unlock);
    co_await Seconds(timeDelaySpawnBetweenReward);
  }
  co_await Seconds(timeDelaySpawnContinueBtn);
  continueBtn->Restart();
}

bool PopupLevelUp::CheckNextDay() {
  // Compares UTC dates and not elapsed hours: an asking at 23:50 UTC allows the next one at 00:10.
  return Clock::UtcNow().Date() > User().LastShowPopupRate().Date();
}

bool PopupLevelUp::AsksForRating(int level) {
  const UserPrefs& user = User();
  // These two levels are tested first, so neither the daily limit nor the number of askings holds
  // them back.
  if (level == kRatingLevel) return true;
  if (level == kTipLevel) return user.starRate != kBestRating;
  return user.starRate == 0 && user.rateApear >= kFewestAskings && user.rateApear <= kMostAskings &&
         CheckNextDay();
}

void PopupLevelUp::Continue() {
  const int level = User().level;
  // The delayed call uses only the static Show, so it does not depend on this dialog once it has
  // closed.
  if (AsksForRating(level)) AfterReal(outroDuration, [] { PopupRateGame::Show(); });
  StartFollowUps(level);
  Dismiss();
  PopupGamePlay::Instance()->CheckShowBtnWhenUpdateLv();
}

void PopupLevelUp::StartFollowUps(int level) {
  // A level that is not listed introduces nothing here.
  switch (level) {
    case kRewardBoxLevel:
      BoxAdsRewardManager::Instance()->SpawnBox();
      break;
    case kRatingLevel:
      CurrencyRewardManager::Instance()->ActionRespawn();
      break;
    case kCleanerLevel:
      SpawmObjectManager::Instance()->SpawnCleaner();
      AfterReal(outroDuration, [] { Popup7day::Show(); });
      break;
    case kTipLevel:
      // Otherwise the rating dialog comes first, and opens the tips when it closes.
      if (User().starRate == kBestRating) AfterReal(outroDuration, [] { PopupTipReward::Show(); });
      break;
    case kStartUpLevel:
      AfterReal(outroDuration, [] { PopupStartup::Show(); });
      break;
    case kBigSaleLevel:
      PopupBigSales::OfferAtLevelUp(outroDuration);
      break;
    case kStockerLevel:
      // The remote setting decides only about the support dialog; the staff line up at this level
      // either way.
      if (RemoteConfigManager::Instance()->show_survey) {
        AfterReal(outroDuration, [] { PopupSupport::Show(); });
      }
      SpawmObjectManager::Instance()->SpawnStaffLineUp();
      break;
  }
}

void PopupLevelUp::Hide() {
  BasePopup::Hide();
  // Tied to hiding and not to the button, so the bonus does not depend on Continue having been
  // called.
  if (User().level == kRewardBoxLevel) PopupBonusCash::Show();
}

void StoreLevel::Shown() {
  Listen(GamePlayEvent::UpdatePremiumMember, &StoreLevel::ShowMembership);
  // The membership's own event at the start comes before the HUD is first shown: without this a
  // member's badge stayed plain for the whole run.
  ShowMembership();
}

void StoreLevel::ShowMembership() {
  // Reads the membership afresh from the save, so the same method serves the event and the first
  // showing.
  SetActivePremiumStatus(DataManager::Instance()->PackPrefs().IsMember());
}

void StoreLevel::SetActivePremiumStatus(bool active) {
  // Everything is set for both states, so a membership that ends also gets the plain look back.
  for (const Ref<SceneObject>& object : premiumObjs) object->SetActive(active);
  storeLevel->SetColor(active ? kMemberYellow : kWhite);
  fillProcessImg->SetColor(active ? premiumFillProcess : normalFillProcess);
}

}  // namespace dunholt
