/*
 * Turns the player's wish to open or close into an OpenOrCloseMarket event that carries the
 * opposite of the saved open flag, which is not written here. Once the day has ended it raises a
 * notice instead.
 */
#include "player/day/store_hours.h"

#include "customers/store/market_manager.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "player/hud/noti_script.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"

namespace dunholt {
namespace {

constexpr int kOpenStoreStep = 9;

}  // namespace

bool IsStoreEmptyOfCustomers() { return MarketManager::Instance()->marketEmptyCustomer; }

void ToggleStore() {
  DataManager& data = *DataManager::Instance();
  if (data.DayGameplayPrefs().isEndDay) {
    GamePlayEvent::ShowFastNoti.Raise(IsStoreEmptyOfCustomers() ? NotiScript::tapEndDayToOpenStore
                                                                : NotiScript::haveCustomerInStore);
    return;
  }
  // The exchange sets the flag and returns its old value, so the lesson completes on the first
  // toggle only, and that toggle still goes ahead.
  if (!std::exchange(data.TutorialPrefs().openStore, true)) {
    data.LogTut(kOpenStoreStep);
    // Nothing else takes the pointer off the sign: it would point there after the lesson for good.
    GamePlayEvent::SetHandDirectionTutScreenTarget.Raise(nullptr);
    GameEvent::CompleteTut.Raise();
  }
  GamePlayEvent::OpenOrCloseMarket.Raise(!data.DayGameplayPrefs().open);
}

}  // namespace dunholt
