// The save document: the whole saved state of the game, in sections.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"
#include "engine/data/unknown_members.h"
#include "shell/save/pastime_prefs.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"
#include "shell/save/record_lists.h"
#include "shell/save/world_prefs.h"

namespace dunholt {

struct GameData {
  DayPrefs dayPrefs;
  GameInfoPrefs gameInfoPrefs;
  ProductContainerPrefs productContainerPrefs;
  ShelfContainerPrefs shelfContainerPrefs;
  BoxContainerPrefs boxContainerPrefs;
  CashRegisterContainerPrefs cashRegisterContainerPrefs;
  DecorPrefs decorPrefs;
  BroomContainerPrefs broomContainerPrefs;
  FishingPrefs fishingPrefs;
  HouseBuildingPrefs houseBuildingPrefs;
  HouseFurniturePrefs houseFurniturePrefs;
  SettingPrefs settingPrefs;
  UserPrefs userPrefs;
  SevenDayPrefs sevenDayPrefs;
  LicensePrefs licensePrefs;
  SeactionPrefs seactionPrefs;
  WarehousePrefs warehousePrefs;
  ServicePrefs servicePrefs;
  DayGameplayPrefs dayGameplayPrefs;
  PackPrefs packPrefs;
  GameplayNotiPrefs gameplayNotiPrefs;
  TutorialPrefs tutorialPrefs;
  BoxRewardAdsPrefs boxRewardAdsPrefs;
  DeliveryPrefs deliveryPrefs;
  StartupPrefs startupPrefs;
  GarbagePrefs garbagePrefs;
  // Sections of a newer build.
  UnknownMembers unknownMembers;

  // Null for a text that is not a JSON object, or holds no section of a game. What is absent or
  // of a wrong type keeps its default; `unreadable` receives the names of the sections that were
  // absent or held something of a wrong type, and `records` what became of the records whose lists
  // were mended, with the help of the spare copy that `spare` gives when it is needed. No load hook
  // has run yet.
  static std::unique_ptr<GameData> Parse(std::string_view text,
                                         std::vector<std::string>* unreadable = nullptr,
                                         RecordMends* records = nullptr,
                                         const std::function<const Json*()>& spare = {});
  Json Document() const;
  // Replaces each named section by that of another document.
  void TakeSections(const GameData& other, const std::vector<std::string>& names);
  // Runs the sections' load hooks, in an order of their own.
  void OnLoad();

  void Fields(auto& field) {
    field("DayPrefs", dayPrefs);
    field("GameInfoPrefs", gameInfoPrefs);
    field("productContainerPrefs", productContainerPrefs);
    field("shelfContainerPrefs", shelfContainerPrefs);
    field("boxContainerPrefs", boxContainerPrefs);
    field("cashRegisterContainerPrefs", cashRegisterContainerPrefs);
    field("decorPrefs", decorPrefs);
    field("broomContainerPrefs", broomContainerPrefs);
    field("fishingPrefs", fishingPrefs);
    field("houseBuildingPrefs", houseBuildingPrefs);
    field("houseFurniturePrefs", houseFurniturePrefs);
    field("settingPrefs", settingPrefs);
    field("userPrefs", userPrefs);
    field("sevenDayPrefs", sevenDayPrefs);
    field("licensePrefs", licensePrefs);
    field("seactionPrefs", seactionPrefs);
    field("warehousePrefs", warehousePrefs);
    field("servicePrefs", servicePrefs);
    field("dayGameplayPrefs", dayGameplayPrefs);
    field("packPrefs", packPrefs);
    field("gameplayNotiPrefs", gameplayNotiPrefs);
    field("tutorialPrefs", tutorialPrefs);
    field("boxRewardAdsPrefs", boxRewardAdsPrefs);
    field("deliveryPrefs", deliveryPrefs);
    field("startupPrefs", startupPrefs);
    field("garbagePrefs", garbagePrefs);
  }
};

}  // namespace dunholt
