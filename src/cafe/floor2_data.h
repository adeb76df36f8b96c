// The cafe's own place in the preferences. The cafe keeps no progress, so its record is empty.
#pragma once

#include <string_view>

#include "framework/singleton.h"

namespace dunholt {

struct GameDataFloor2 {
  void Fields(auto&) {}
};

class DataFloor2Manager : public SingletonDontDestroy<DataFloor2Manager> {
 public:
  static constexpr std::string_view key = "GameDataFloor2";

  GameDataFloor2 gameData;

  void SaveGameData();

 private:
  void Created() override;
  void ApplicationPaused(bool paused) override;
  void ApplicationQuit() override { SaveGameData(); }
};

}  // namespace dunholt
