// Experience and level-ups. Every gain in the game comes through here.
#include <algorithm>

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "player/hud/popup_game_play.h"
#include "shell/config/config_gameplay.h"
#include "shell/config/product_container.h"
#include "shell/game_manager.h"
#include "shell/level_up/popup_level_up.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"

namespace dunholt {
namespace {

UserPrefs& User() { return DataManager::Instance()->UserPrefs(); }

// Levels go on past the table, each as long as its last; below 1, from a damaged save, the first
// row is read rather than one before the table.
int XpRequire(int level) {
  const GameManager& game = *GameManager::Instance();
  const int row = std::clamp(level, 1, game.configGameplay.maxLevel) - 1;
  return game.productContainer.levelContainer.at(row).xpRequire;
}

}  // namespace

void PopupGamePlay::UpdateExp(int exp) {
  User().exp += exp;
  if (const int need = XpRequire(User().level); User().exp >= need) {
    User().exp -= need;
    UptoLevel();
  }
  ShowExperience();
}

// The bar keeps its range: only a gain of experience sets that.
void PopupGamePlay::UptoLevel() {
  ++User().level;
  PopupLevelUp::Show();
  storeLevel->SetText(std::to_string(User().level));
}

void PopupGamePlay::ShowExperience() {
  storeLevel->SetText(std::to_string(User().level));
  levelProcess->SetRange(0, static_cast<float>(XpRequire(User().level)));
  levelProcess->SetValue(static_cast<float>(User().exp));
}

}  // namespace dunholt
