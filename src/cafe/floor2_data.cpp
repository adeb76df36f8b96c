#include "cafe/floor2_data.h"

#include "engine/data/record.h"
#include "engine/storage/preferences.h"
#include "shell/save/data_manager.h"

namespace dunholt {

void DataFloor2Manager::Created() {
  SingletonDontDestroy::Created();
  if (const auto stored = Json::Parse(Preferences().GetString(key))) FromJson(*stored, gameData);
}

void DataFloor2Manager::ApplicationPaused(bool paused) {
  if (paused) SaveGameData();
}

void DataFloor2Manager::SaveGameData() {
  std::string text = ToJson(gameData).Dump();
  if (text == Preferences().GetString(key)) return;
  Preferences().SetString(key, std::move(text));
  // Preferences reach the disk only with a save, and this pause's or quit's has been made: the
  // value would otherwise wait in memory and be lost if the game were killed now.
  DataManager::Instance()->OnSaveData();
}

}  // namespace dunholt
