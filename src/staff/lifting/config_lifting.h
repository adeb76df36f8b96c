// When shoplifters come: data/config_lifting.json.
#pragma once

namespace dunholt {

struct ConfigLifting {
  // Rolls a day, whether or not they bring a thief.
  int maxLifting = 10;
  // Thieves come only above this level.
  int levelSpawn = 6;

  void Fields(auto& field) {
    field("maxLifting", maxLifting);
    field("levelSpawn", levelSpawn);
  }
};

}  // namespace dunholt
