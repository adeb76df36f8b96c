#include "shell/save/data_manager.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <iterator>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/device.h"
#include "engine/platform/folders.h"
#include "engine/storage/preferences.h"
#include "framework/popups/popup_manager.h"
#include "player/hud/notices.h"
#include "shell/config/product_container.h"
#include "shell/game_manager.h"
#include "shell/online/authentication_manager.h"
#include "shell/save/game_data.h"
#include "shell/save/save_notices.h"
#include "shell/startup/remote_config_manager.h"

namespace dunholt {
namespace {

constexpr float kAutosaveSeconds = 20;
constexpr std::string_view kLastGoodKey = "dataKey.good";
constexpr std::string_view kComputerPlacedKey = "Start_computer";

constexpr float kRewardBoxPause = 90;
constexpr int kShorterRewardBoxPauseLevel = 7;

// Files the text under "dataKey.damaged-1", "-2" ..., where no save will overwrite it, and returns
// that key.
std::string KeepDamagedText(const std::string& text, std::string_view what) {
  for (int number = 1;; ++number) {
    const std::string key = fmt::format("{}.damaged-{}", DataManager::dataKey, number);
    if (Preferences().Has(key) && Preferences().GetString(key) != text) continue;
    Preferences().SetString(key, text);
    Log::Warning("{} is damaged; its text is kept under the key {}", what, key);
    return key;
  }
}

// A whole file that could not be read was set aside; the store then holds its spare copy, if any.
std::optional<SaveDamage> DamageToTheFile() {
  const LoadReport& loaded = Preferences().Loaded();
  if (loaded.setAside.empty()) return std::nullopt;
  return SaveDamage{loaded.usedCopy ? SaveDamage::Used::Spare : SaveDamage::Used::NewGame,
                    loaded.setAside.front().string()};
}

void LogMends(const RecordMends& mends) {
  for (const std::string& what : mends.rekeyed) Log::Warning("A saved record was mended: {}", what);
  for (const std::string& what : mends.fromSpare) {
    Log::Warning("A saved record was taken from the spare copy: {}", what);
  }
  for (const std::string& what : mends.dropped) Log::Warning("A saved record was lost: {}", what);
}

// The spare copy, read once and only when it is asked for.
class SpareCopy {
 public:
  explicit SpareCopy(std::string text) : text_(std::move(text)) {}

  const std::string& Text() const { return text_; }
  const Json* Document() {
    if (!document_) document_ = Json::Parse(text_).value_or(Json());
    return document_->IsObject() ? &*document_ : nullptr;
  }

 private:
  std::string text_;
  std::optional<Json> document_;
};

struct StoodIn {
  SaveDamage::Used used;
  // Whether the spare copy was of no use at all.
  bool spareUnused;
};

// Makes of a damaged game what can stand with the help of the spare copy, and says what that was.
// `data` is null where the text was no game, and `unreadable` lists the sections it lost.
StoodIn StandIn(std::unique_ptr<GameData>& data, const std::vector<std::string>& unreadable,
                const std::string& spareText) {
  std::vector<std::string> spareUnreadable;
  RecordMends spareMends;
  std::unique_ptr<GameData> spare = GameData::Parse(spareText, &spareUnreadable, &spareMends);
  // A partly readable save lost each section it could not read, though the spare copy held them.
  // The spare copy is of the same game, one save older at most: whole, it is the better of the two.
  if (spare && (!data || spareUnreadable.empty())) {
    LogMends(spareMends);
    data = std::move(spare);
    return {SaveDamage::Used::Spare, false};
  }
  if (!data) {
    data = std::make_unique<GameData>();
    return {SaveDamage::Used::NewGame, true};
  }
  // Damaged too, it gives each section that it holds whole and the text lost.
  std::vector<std::string> taken;
  if (spare) {
    std::ranges::copy_if(unreadable, std::back_inserter(taken), [&](const std::string& name) {
      return std::ranges::find(spareUnreadable, name) == spareUnreadable.end();
    });
    data->TakeSections(*spare, taken);
  }
  return {taken.size() == unreadable.size() ? SaveDamage::Used::PartlyFromSpare
                                            : SaveDamage::Used::Partly,
          taken.empty()};
}

std::unique_ptr<GameData> ReadStoredGame(std::optional<SaveDamage>& damage) {
  PreferenceStore& store = Preferences();
  if (!store.Has(DataManager::dataKey)) return std::make_unique<GameData>();

  const std::string text = store.GetString(DataManager::dataKey);
  SpareCopy spare(store.GetString(kLastGoodKey));
  std::vector<std::string> unreadable;
  RecordMends mends;
  std::unique_ptr<GameData> data =
      GameData::Parse(text, &unreadable, &mends, [&] { return spare.Document(); });
  // Two records under one key both stand, each under a key of its own: nothing was lost.
  if (data && unreadable.empty() && !mends.AnyTakenOrLost()) {
    LogMends(mends);
    return data;
  }

  SaveDamage found;
  std::vector<std::string> keptUnder = {KeepDamagedText(text, "The saved game")};
  if (data && unreadable.empty()) {
    // Records were taken from the spare copy or lost, one by one; the rest of the game stands.
    LogMends(mends);
    found.used =
        mends.dropped.empty() ? SaveDamage::Used::PartlyFromSpare : SaveDamage::Used::Partly;
  } else {
    const bool readable = data != nullptr;
    const StoodIn stoodIn = StandIn(data, unreadable, spare.Text());
    found.used = stoodIn.used;
    if (readable && found.used != SaveDamage::Used::Spare) LogMends(mends);
    if (found.used == SaveDamage::Used::PartlyFromSpare && !mends.dropped.empty()) {
      found.used = SaveDamage::Used::Partly;
    }
    // A spare copy that holds no game the next save could write over is kept as well.
    if (stoodIn.spareUnused && !spare.Text().empty()) {
      found.spareDamaged = found.used == SaveDamage::Used::NewGame;
      keptUnder.push_back(KeepDamagedText(spare.Text(), "The spare copy of the saved game"));
    }
  }
  found.kept = fmt::format("{} ({})", (Folders::Profile() / "prefs.db").string(),
                           fmt::join(keptUnder, ", "));
  damage = std::move(found);
  // One-time flags must not outlive what they stand for, or the store would stay empty for good.
  const CashRegisterContainerPrefs& registers = data->cashRegisterContainerPrefs;
  if (registers.position == kZero) store.Delete(kComputerPlacedKey);
  if (registers.cashRegisterDataContainer.empty() &&
      data->shelfContainerPrefs.shelfDataContainer.empty()) {
    store.Delete(DataManager::kSeededKey);
  }
  return data;
}

Json DocumentToStore(const GameData& game) {
  if (!DataManager::AmendStoredCopy.HasListeners()) return game.Document();
  GameData copy = game;
  DataManager::AmendStoredCopy.Raise(copy);
  return copy.Document();
}

}  // namespace

DataManager::DataManager() = default;
DataManager::~DataManager() = default;

DayPrefs& DataManager::DayPrefs() { return gameData_->dayPrefs; }
GameInfoPrefs& DataManager::GameInfoPrefs() { return gameData_->gameInfoPrefs; }
ProductContainerPrefs& DataManager::ProductContainerPrefs() {
  return gameData_->productContainerPrefs;
}
ShelfContainerPrefs& DataManager::ShelfContainerPrefs() { return gameData_->shelfContainerPrefs; }
BoxContainerPrefs& DataManager::BoxContainerPrefs() { return gameData_->boxContainerPrefs; }
CashRegisterContainerPrefs& DataManager::CashRegisterContainerPrefs() {
  return gameData_->cashRegisterContainerPrefs;
}
DecorPrefs& DataManager::DecorPrefs() { return gameData_->decorPrefs; }
BroomContainerPrefs& DataManager::BroomContainerPrefs() { return gameData_->broomContainerPrefs; }
FishingPrefs& DataManager::FishingPrefs() { return gameData_->fishingPrefs; }
HouseBuildingPrefs& DataManager::HouseBuildingPrefs() { return gameData_->houseBuildingPrefs; }
HouseFurniturePrefs& DataManager::HouseFurniturePrefs() { return gameData_->houseFurniturePrefs; }
SettingPrefs& DataManager::SettingPrefs() { return gameData_->settingPrefs; }
UserPrefs& DataManager::UserPrefs() { return gameData_->userPrefs; }
SevenDayPrefs& DataManager::SevenDayPrefs() { return gameData_->sevenDayPrefs; }
LicensePrefs& DataManager::LicensePrefs() { return gameData_->licensePrefs; }
SeactionPrefs& DataManager::SeactionPrefs() { return gameData_->seactionPrefs; }
WarehousePrefs& DataManager::WarehousePrefs() { return gameData_->warehousePrefs; }
ServicePrefs& DataManager::ServicePrefs() { return gameData_->servicePrefs; }
DayGameplayPrefs& DataManager::DayGameplayPrefs() { return gameData_->dayGameplayPrefs; }
PackPrefs& DataManager::PackPrefs() { return gameData_->packPrefs; }
GameplayNotiPrefs& DataManager::GameplayNotiPrefs() { return gameData_->gameplayNotiPrefs; }
TutorialPrefs& DataManager::TutorialPrefs() { return gameData_->tutorialPrefs; }
BoxRewardAdsPrefs& DataManager::BoxRewardAdsPrefs() { return gameData_->boxRewardAdsPrefs; }
DeliveryPrefs& DataManager::DeliveryPrefs() { return gameData_->deliveryPrefs; }
StartupPrefs& DataManager::StartupPrefs() { return gameData_->startupPrefs; }
GarbagePrefs& DataManager::GarbageContainerPrefs() { return gameData_->garbagePrefs; }

void DataManager::Created() {
  SingletonDontDestroy::Created();
  if (IsDuplicate()) return;
  damage_ = DamageToTheFile();
  LoadData();
  // Lost progress is told before the game ends; a second close of the window ends it anyway.
  Application::SetCloseGuard([this] { return AsksBeforeClosing(); });
}

void DataManager::Started() {
  StartRoutine(Autosave());
  SetTimeBoxReward();
}

void DataManager::ApplicationPaused(bool paused) {
  if (paused) OnSaveData();
}

void DataManager::ApplicationQuit() { OnSaveData(); }

// One bad save must not be the last.
Routine DataManager::Autosave() {
  while (true) {
    co_await Seconds(kAutosaveSeconds);
    std::optional<std::string> text;
    Guarded([&] { text = WriteDocument(); });
    if (!text) continue;
    co_await NextFrame();
    // A document that is to replace this one may have come meanwhile.
    if (isBeingReplaced_) continue;
    Guarded([&] { StoreDocument(*text); });
    Preferences().CommitInBackground();
    co_await Until([] { return !Preferences().IsWriting(); });
    ReportSave();
  }
}

void DataManager::LoadData() {
  std::optional<SaveDamage> damage;
  gameData_ = ReadStoredGame(damage);
  gameData_->OnLoad();
  // Damage to the whole file is the deeper one and is told first.
  if (damage && !damage_) damage_ = std::move(damage);
}

// The game may end right after a pause or a quit, so these wait for the disk.
void DataManager::OnSaveData() {
  const std::optional<std::string> text = WriteDocument();
  if (!text) return;
  StoreDocument(*text);
  Preferences().Commit();
  ReportSave();
}

// Tells the player of a save that fails and of the first that gets through again, so that no day
// of play is lost unseen.
void DataManager::ReportSave() {
  const CommitOutcome& outcome = Preferences().LastCommit();
  const bool wasFailing = std::exchange(saveFailing_, !outcome.Succeeded());
  saveTrouble_ = outcome.trouble;
  // The technical reason is in the log already; the player gets plain words.
  if (!PopupManager::Instance()) return;
  if (saveFailing_) return PopupSaveTrouble::Show(saveTrouble_);
  if (!wasFailing) return;
  PopupSaveTrouble::Dismiss();
  PopupNotification::Show(std::string(kSavedAgainNotice));
}

// Quitting while saves failed lost the progress since the last save without asking.
bool DataManager::AsksBeforeClosing() {
  if (!saveFailing_ || PopupQuitUnsaved::Instance() || !PopupManager::Instance()) return false;
  PopupQuitUnsaved::Show();
  return true;
}

std::optional<std::string> DataManager::WriteDocument() const {
  if (isBeingReplaced_) return std::nullopt;
  return DocumentToStore(*gameData_).Dump();
}

void DataManager::StoreDocument(const std::string& text) {
  Preferences().SetString(dataKey, text);
  Preferences().SetString(kLastGoodKey, text);
  AuthenticationManager::Instance()->SaveData(text);
}

void DataManager::ReplaceAtNextScene(std::string text) {
  PasteData(std::move(text));
  Preferences().Commit();
  isBeingReplaced_ = true;
  Scenes::Unloaded().Subscribe(*this, [this] {
    Scenes::Unloaded().Unsubscribe(*this);
    isBeingReplaced_ = false;
    LoadData();
  });
}

void DataManager::PasteData(std::string text) {
  Preferences().SetString(dataKey, std::move(text));
  // The spare copy is of the game that this one replaces, and must never stand in for it.
  Preferences().Delete(kLastGoodKey);
}

DateTime DataManager::GetTimeNow() { return Clock::Now(); }

void DataManager::SetTimeBoxReward() {
  float& pause = BoxRewardAdsPrefs().maxWaitforApear;
  if (UserPrefs().buyInApp) {
    pause = kRewardBoxPause;
  } else if (UserPrefs().level >= kShorterRewardBoxPauseLevel) {
    pause = kRewardBoxPause * RemoteConfigManager::Instance()->reduce_percent_box_reward;
  }
}

std::string DataManager::ShelfKey(TypeContain type, ShelfSize size, int id) {
  return fmt::format("{}_{}", ShelfTemplateName(type, size), id);
}

std::string DataManager::BoxKey(BoxType type, int id) {
  return fmt::format("{}_{}", EnumName(type), id);
}

std::string DataManager::CashRegisterKey(int id) { return fmt::format("CashRegister_{}", id); }

std::string DataManager::GetShelfTypeFromKey(std::string_view key) {
  return std::string(key.substr(0, key.rfind('_')));
}

std::optional<int> DataManager::ExtractNumberFromKey(std::string_view key) {
  const std::optional<int> id = ParseInt(key.substr(key.rfind('_') + 1));
  // Only a damaged record has such a key: a warning, as for every other damaged record.
  if (!id) Log::Warning("Extract Key Error: {}", key);
  return id;
}

void DataManager::DeleteShelfByKey(const std::string& key) {
  ShelfContainerPrefs().shelfDataContainer.Erase(key);
}

ShelfDTO* DataManager::LoadShelfData(const std::string& key) {
  return ShelfContainerPrefs().shelfDataContainer.Find(key);
}

void DataManager::DeleteBoxKey(const std::string& key) {
  BoxContainerPrefs().boxDataContainer.Erase(key);
}

void DataManager::DeleteDecorByKey(const std::string& key) {
  DecorPrefs().decorDataContainer.Erase(key);
}

float DataManager::GetProductPrice(int productID) {
  OrderedMap<int, float>& prices = ProductContainerPrefs().productDataContainer;
  prices.Add(productID, GameManager::Instance()->GetProductStat(productID).UnitCost());
  return prices.At(productID);
}

}  // namespace dunholt
