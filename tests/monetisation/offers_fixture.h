// A store past its lessons, at level 20, for the tests of gifts, packs and events.
#pragma once

#include <string>

#include "framework/events/game_play_event.h"
#include "shell/save/data_manager.h"
#include "shell/save/game_data.h"
#include "support/game_test.h"

namespace dunholt {

class OffersTest : public GameTest {
 protected:
  // `edits` are script lines that change the save, which holds 5000 cash, 500 mcoin and 1 ticket.
  void Start(const std::string& edits = "") {
    Play("load tests/saves/ready_to_shop.json\n" + edits + "\nlaunch\nwait 1");
    GamePlayEvent::ShowFastNoti.Subscribe(listener, [this](const std::string& k) { notice = k; });
  }

  static DataManager& Data() { return *DataManager::Instance(); }
  static UserPrefs& User() { return Data().UserPrefs(); }
  static int Boxes() { return Data().BoxContainerPrefs().boxCount; }

  Tracked listener;
  // The last fast notice.
  std::string notice;
};

}  // namespace dunholt
