// Owns the save document for the whole run. Everything else changes its sections in place and
// keeps no reference to one, since a cloud restore replaces them all. The sections are declared in
// player_prefs.h, world_prefs.h, progress_prefs.h and pastime_prefs.h.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/singleton.h"

namespace dunholt {

class BaseShelf;
class Box;
class CashRegister;
class DateTime;
class ShelfCompartment;
enum class BoxType;
enum class DiskTrouble;
enum class ShelfSize;
enum class TypeContain;
struct BoxDTO;
struct CashRegisterDTO;
struct GameData;
struct ShelfCompartmentDTO;
struct ShelfDTO;

struct BoxContainerPrefs;
struct BoxRewardAdsPrefs;
struct BroomContainerPrefs;
struct CashRegisterContainerPrefs;
struct DayGameplayPrefs;
struct DayPrefs;
struct DecorPrefs;
struct DeliveryPrefs;
struct FishingPrefs;
struct GameInfoPrefs;
struct GameplayNotiPrefs;
struct GarbagePrefs;
struct HouseBuildingPrefs;
struct HouseFurniturePrefs;
struct LicensePrefs;
struct PackPrefs;
struct ProductContainerPrefs;
struct SeactionPrefs;
struct ServicePrefs;
struct SettingPrefs;
struct SevenDayPrefs;
struct ShelfContainerPrefs;
struct StartupPrefs;
struct TutorialPrefs;
struct UserPrefs;
struct WarehousePrefs;

// What became of a saved game that could not be read, for the player to be told once.
struct SaveDamage {
  // The spare copy of the last save whole, the readable part with the rest at its defaults or taken
  // from the spare copy, or a new game.
  enum class Used { Spare, Partly, PartlyFromSpare, NewGame };

  Used used = Used::NewGame;
  // Where the damaged save is kept, in words for the screen.
  std::string kept;
  // Whether a new game began though there was a spare copy, since that held no game either.
  bool spareDamaged = false;
};

class DataManager : public SingletonDontDestroy<DataManager> {
 public:
  // The document's key in the preferences.
  static constexpr std::string_view dataKey = "dataKey";
  // Present in the preferences once the first shelves, register and money have been given.
  static constexpr std::string_view kSeededKey = "Start_game";

  // Whoever is in the middle of something corrects here, in a copy, what a save is about to store,
  // so that a game that ends there loses and gains nothing. Subscribe only for that time.
  static inline Event<GameData&> AmendStoredCopy;

  DataManager();
  ~DataManager() override;

  dunholt::DayPrefs& DayPrefs();
  dunholt::GameInfoPrefs& GameInfoPrefs();
  dunholt::ProductContainerPrefs& ProductContainerPrefs();
  dunholt::ShelfContainerPrefs& ShelfContainerPrefs();
  dunholt::BoxContainerPrefs& BoxContainerPrefs();
  dunholt::CashRegisterContainerPrefs& CashRegisterContainerPrefs();
  dunholt::DecorPrefs& DecorPrefs();
  dunholt::BroomContainerPrefs& BroomContainerPrefs();
  dunholt::FishingPrefs& FishingPrefs();
  dunholt::HouseBuildingPrefs& HouseBuildingPrefs();
  dunholt::HouseFurniturePrefs& HouseFurniturePrefs();
  dunholt::SettingPrefs& SettingPrefs();
  dunholt::UserPrefs& UserPrefs();
  dunholt::SevenDayPrefs& SevenDayPrefs();
  dunholt::LicensePrefs& LicensePrefs();
  dunholt::SeactionPrefs& SeactionPrefs();
  dunholt::WarehousePrefs& WarehousePrefs();
  dunholt::ServicePrefs& ServicePrefs();
  dunholt::DayGameplayPrefs& DayGameplayPrefs();
  dunholt::PackPrefs& PackPrefs();
  dunholt::GameplayNotiPrefs& GameplayNotiPrefs();
  dunholt::TutorialPrefs& TutorialPrefs();
  dunholt::BoxRewardAdsPrefs& BoxRewardAdsPrefs();
  dunholt::DeliveryPrefs& DeliveryPrefs();
  dunholt::StartupPrefs& StartupPrefs();
  dunholt::GarbagePrefs& GarbageContainerPrefs();
  const GameData& Data() const { return *gameData_; }

  // Replaces the document by the stored one.
  void LoadData();
  // Stores the document and commits the preferences with it. It also runs on pause and on quit;
  // every 20 s of game time the autosave does the same over two frames, and the disk does its
  // part on a thread of its own.
  void OnSaveData();
  // Whether the last save failed to reach the disk, and why. Each save tries again.
  bool IsSaveFailing() const { return saveFailing_; }
  DiskTrouble SaveTrouble() const { return saveTrouble_; }
  // The damage found in the saved game at this launch, once.
  std::optional<SaveDamage> TakeDamage() { return std::exchange(damage_, std::nullopt); }
  // Stores a document without loading it.
  static void PasteData(std::string text);
  // Stores a document and loads it when this scene has gone. Nothing is saved until then, so the
  // old scene cannot write over it.
  void ReplaceAtNextScene(std::string text);
  // Local time.
  static DateTime GetTimeNow();

  // Keys of placed objects: a template's name, "_" and an id.

  static std::string ShelfKey(TypeContain type, ShelfSize size, int id);
  static std::string BoxKey(BoxType type, int id);
  static std::string CashRegisterKey(int id);
  // The template's name.
  static std::string GetShelfTypeFromKey(std::string_view key);
  // The id. A key without one is logged as a warning: skip its record and restore the rest.
  static std::optional<int> ExtractNumberFromKey(std::string_view key);

  // Placed objects and their records. Saving an object whose record was never filed, or deleting
  // one, does nothing.

  void SaveShelfData(BaseShelf& shelf);
  static void ShelfToShelfDTO(ShelfDTO& dto, BaseShelf& shelf);
  static void ShelfDTOToShelf(const ShelfDTO& dto, BaseShelf& shelf);
  static void ShelfCompartmentToShelfCompartmentDTO(ShelfCompartmentDTO& dto,
                                                    const ShelfCompartment& compartment);
  static void ShelfCompartmentDTOToShelfCompartment(const ShelfCompartmentDTO& dto,
                                                    ShelfCompartment& compartment);
  void DeleteShelf(BaseShelf& shelf);
  void DeleteShelfByKey(const std::string& key);
  // Null when none is filed.
  ShelfDTO* LoadShelfData(const std::string& key);

  void SaveBoxData(Box& box);
  static void BoxToBoxDTO(BoxDTO& dto, Box& box);
  static void BoxDTOToBox(const BoxDTO& dto, Box& box);
  void DeleteBox(Box& box);
  void DeleteBoxKey(const std::string& key);

  void SaveCashResgiterData(CashRegister& cashRegister);
  static void CashRegisterToCashRegisterDTO(CashRegisterDTO& dto, CashRegister& cashRegister);
  static void CashRegisterDTOToCashRegister(const CashRegisterDTO& dto, CashRegister& cashRegister);
  void DeleteCashierData(CashRegister& cashRegister);

  void DeleteDecorByKey(const std::string& key);

  // The selling price of one unit. The first call for a product stores its unit cost as the price.
  float GetProductPrice(int productID);

  // Analytics.

  // Reports TutorialPrefs::step.
  void LogTut();
  // Records a step as reached and reports it.
  void LogTut(int step);
  // Reports the progress of today's missions, or of another calendar day's.
  void LogSevenDay();
  void MissionInDay(int day);
  void SetProperty();

 private:
  void Created() override;
  void Started() override;
  void ApplicationPaused(bool paused) override;
  void ApplicationQuit() override;

  Routine Autosave();
  // The halves of a save, which the autosave runs a frame apart, since a big store's document
  // takes milliseconds to write out. The first is empty when being replaced. The second puts the
  // text in the preferences and hands it to the cloud; the caller commits.
  std::optional<std::string> WriteDocument() const;
  static void StoreDocument(const std::string& text);
  Routine ReportMissions(int calendarDay);
  // Tells the player of a failure at once, and of the first success after failures.
  void ReportSave();
  // Asks before the game ends while saves fail.
  bool AsksBeforeClosing();
  void SetTimeBoxReward();

  std::unique_ptr<GameData> gameData_;
  bool isBeingReplaced_ = false;
  bool saveFailing_ = false;
  DiskTrouble saveTrouble_{};
  std::optional<SaveDamage> damage_;
};

}  // namespace dunholt
