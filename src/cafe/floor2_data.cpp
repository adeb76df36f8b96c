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
  // Only a save commits, and the one for this pause or quit has already been made.
  DataManager::Instance()->OnSaveData();
}

}  // namespace dunholt
