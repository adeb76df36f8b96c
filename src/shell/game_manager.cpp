/*
 * Boots the game's shared state and decides when the banner ad may show. After a short delay the
 * boot applies the saved settings, repairs the tutorial flags and only then adds the two payment
 * lessons as banner blockers, since those read the repaired counters. Each added blocker hides the
 * banner and restarts the routine that polls them; the banner returns when none is left. The rest
 * are lookups and small helpers, some of which move saved dates back.
 */
#include "shell/game_manager.h"

#include <algorithm>

#include "building/house/house_progress.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/storage/preferences.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "monetisation/ads/max_ads_manager.h"
#include "shell/analytics/log_event.h"
#include "shell/config/config_gameplay.h"
#include "shell/config/product_container.h"
#include "shell/currency/currency_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/game_data.h"
#include "shell/startup/device_info.h"
#include "shell/startup/game_play.h"
#include "shell/startup/remote_config_manager.h"

namespace dunholt {
namespace {

constexpr float kBootDelay = 0.5f;
constexpr int kLastLevelOfPaymentLessons = 2;
constexpr int kLastLevelOfTrialCashier = 3;
// The lessons on carrying boxes watch the first three pick-ups and deliveries.
constexpr int kLessonBoxes = 3;

// One more register for each level of the table that adds one.
void SetRegisterQuota(const ProductContainer& tables, int level, ShelfContainerPrefs& shelves) {
  const int added = std::ranges::count_if(tables.levelContainer, [level](const LevelStat& stat) {
    return stat.level <= level && stat.featureUnlock &&
           stat.featureUnlock->featureId == ServiceId::kRegisters;
  });
  // With two such levels reached the quota is 3: the first register plus two. With none reached,
  // the saved quota stays as it is.
  if (added > 0) shelves.currentCashRegisterCanBuy = 1 + added;
}

}  // namespace

GameManager::GameManager()
    : productContainer(ProductContainer::Shipped()),
      configGameplay(ConfigExtension::GetConfigGameplay()) {}

void GameManager::Created() {
  SingletonDontDestroy::Created();
  // Known ahead of the boot: while both are 0, every device looks too weak for interstitials.
  ram = Device::Info().memoryMb;
  osVersion = AndroidVersionCode::GetAndroidVersion();
  // It books every claim and spend, so it has to be listening before the first one.
  CurrencyManager::Instance();
}

void GameManager::Shown() {
  Listen(GamePlayEvent::UpdateMissionProcess,
         [this](int id, int value) { UpdateMissionProcess(id, value); });
}

void GameManager::Started() { StartRoutine(Boot()); }

Routine GameManager::Boot() {
  co_await Seconds(kBootDelay);
  LoadKeyMissionData();
  UpdateNewDayLogin();
  // With false as the first argument the two defaults are ignored, and the saved settings are
  // applied.
  LoadDataSetting(false, GraphicType::Medium, FPSType::Sixty);
  LoadTutorial();
  booted_ = true;
  AddBannerBlocker(
      std::make_shared<GenericBannerBlocker>([this] { return CheckPayment1Complete(); }));
  AddBannerBlocker(
      std::make_shared<GenericBannerBlocker>([this] { return CheckPayment2Complete(); }));
  Log::Info("RAM: {}", ram);
  Log::Info("versionCode: {}", AndroidVersionCode::GetBundleVersionCode());
  Log::Info("Android Version: {}", osVersion);
}

const ProductStat& GameManager::GetProductStat(int id) const {
  const ProductStat* product = productContainer.FindProduct(id);
  // An unknown id yields the first product, so the caller always gets a reference; this relies on
  // the table not being empty.
  return product ? *product : productContainer.productContainer.front();
}

bool GameManager::CheckPayment1Complete() const {
  return DataManager::Instance()->TutorialPrefs().payment1 >= configGameplay.paymentTut1;
}

bool GameManager::CheckPayment2Complete() const {
  DataManager& data = *DataManager::Instance();
  // Beyond level 2 the lesson counts as done whatever its counter says, so an old save cannot hold
  // the banner back.
  return data.TutorialPrefs().payment2 >= configGameplay.paymentTut2 ||
         data.UserPrefs().level > kLastLevelOfPaymentLessons;
}

void GameManager::LoadDataSetting(bool firstTime, GraphicType type, FPSType fpsType) {
  Screen::SetVerticalSync(false);
  // Until a graphics choice is stored, quality and frame cap are left alone; only vertical sync
  // has been switched off.
  if (!Preferences().Has(GamePlay::kGraphicsChosenKey)) return;
  SettingPrefs& settings = DataManager::Instance()->SettingPrefs();
  if (firstTime) {
    settings.graphicType = type;
    settings.fPSType = fpsType;
  }
  // Both enums are cast by number, so the saved values must keep matching RenderQuality and the
  // frame cap.
  Renderer::SetQuality(static_cast<RenderQuality>(settings.graphicType));
  Screen::SetFrameCap(static_cast<int>(settings.fPSType));
}

// A game that was closed in the middle of a lesson can hold flags that contradict each other.
void GameManager::LoadTutorial() {
  DataManager& data = *DataManager::Instance();
  TutorialPrefs& tutorial = data.TutorialPrefs();
  const int level = data.UserPrefs().level;

  // A finished lesson gets every flag that it implies, while an unfinished one starts over from
  // zero.
  if (CheckPayment1Complete()) {
    tutorial.boxCarrierCount = kLessonBoxes;
    tutorial.pickItemPayment = true;
    tutorial.firstCheckoutPayment = true;
  } else {
    tutorial.intoCashRegister = false;
    tutorial.payment1 = 0;
  }
  if (tutorial.order) {
    tutorial.boxSpawn = kLessonBoxes;
  } else {
    tutorial.pickItemShop = false;
  }
  if (level > kLastLevelOfTrialCashier) tutorial.isTrailCashier = true;
  // Raising the counter to its target makes CheckPayment2Complete true.
  if (tutorial.unlockNewLicense) tutorial.payment2 = configGameplay.paymentTut2;
  // Has to follow the payment step above, which may just have raised the count to 3.
  if (tutorial.boxCarrierCount >= kLessonBoxes) tutorial.boxCarrier2 = true;
  if (tutorial.putItem) tutorial.focusTut = tutorial.boxCarrier1 = true;

  SetRegisterQuota(productContainer, level, data.ShelfContainerPrefs());
  house::FinishMaterialLessonIfStocked();
}

bool GameManager::AddBannerBlocker(std::shared_ptr<IBannerBlocker> blocker) {
  // Compares pointers, so only the same object is refused; two blockers with equal conditions both
  // stay.
  if (std::ranges::count(bannerBlockers_, blocker) > 0) return false;
  bannerBlockers_.push_back(std::move(blocker));
  MaxAdsManager::Instance()->HideBanner();
  // A single polling routine may run. A second would erase from the same list while the first
  // waits between indexes.
  showBannerRoutine_.Stop();
  showBannerRoutine_ = StartRoutine(LoadBanner());
  return true;
}

Routine GameManager::LoadBanner() {
  while (!bannerBlockers_.empty()) {
    // Going backwards keeps the indexes still to come valid after an erase. One blocker is asked
    // per frame, so a pass over two takes three frames with the pause after it.
    for (std::size_t i = bannerBlockers_.size(); i-- > 0;) {
      if (bannerBlockers_[i]->IsFinished()) bannerBlockers_.erase(bannerBlockers_.begin() + i);
      co_await NextFrame();
    }
    co_await NextFrame();  // between passes
  }
  MaxAdsManager::Instance()->ShowBanner();
}

bool GameManager::CheckNotInitAds() const {
  // True for an organic install on a device at or below the configured memory: with a limit of
  // 3000, 3000 passes and 3001 does not.
  return RemoteConfigManager::Instance()->ram >= ram && AttributionService::Instance().IsOrganic();
}

void GameManager::LogCashIn(float amount, std::string_view point) const {
  LogEvent(event_analytics::dola_in,
           {{parameter_name::amount_dola, static_cast<double>(RoundToInt(amount))},
            {parameter_name::point, point}});
}

void GameManager::FillAll() { GameEvent::FillAll.Raise(); }

void GameManager::SetDaysStart(int day) {
  UserPrefs& user = DataManager::Instance()->UserPrefs();
  // Counts back from the stored date, so calls add up: 3 and then 2 move the start five days back,
  // to midnight.
  user.SetFirstPlayGame(user.FirstPlayGame().Date().AddDays(-day));
}

void GameManager::SetDaysStartBigSale(int day) {
  PackPrefs& packs = DataManager::Instance()->PackPrefs();
  const DateTime start = packs.FirstTimeShowBigSale().Date().AddDays(-day);
  // The last showing is set to the same day as the first, so no later showing remains on record.
  packs.SetFirstTimeShowBigSale(start);
  packs.SetLastTimeShowBigSale(start);
}

}  // namespace dunholt
