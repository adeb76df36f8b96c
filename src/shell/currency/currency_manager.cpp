/*
 * Changes the three balances in two steps: the Add and Spend methods raise an event, the spends
 * after checking the balance, and the listeners set up in Shown do the booking in the save. An
 * event raised directly is booked the same way but skips those checks. Cash grants, cash spends
 * and ticket spends are reported to analytics along the way, while for mcoin the caller chooses
 * the reporting.
 */
#include "shell/currency/currency_manager.h"

#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "monetisation/ads/max_ads_manager.h"
#include "shell/analytics/log_event.h"
#include "shell/config/product_container.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"

namespace dunholt {
namespace {

UserPrefs& User() { return DataManager::Instance()->UserPrefs(); }

}  // namespace

void CurrencyManager::Shown() {
  // Booked by the HUD's counters, a claim or spend raised while the HUD is hidden was lost.
  Listen(GameEvent::ClaimCash, [](float value, Ref<SceneObject>) { User().money += value; });
  Listen(GameEvent::ClaimMCoin, [](float value, Ref<SceneObject>) { User().mcoin += value; });
  Listen(GameEvent::ClaimTicket, [](float value, Ref<SceneObject>) { User().ticket += value; });
  // Only cash stops at 0 for a caller that did not check.
  Listen(GameEvent::SpendMoney,
         [](float value) { User().money = std::max(User().money - value, 0.f); });
  Listen(GameEvent::SpendMCoin, [](float value) {
    // A zero spend is dropped so that it does not raise mission progress.
    if (value == 0) return;
    User().mcoin -= value;
    // The mission gets whole mcoins: a spend of 2.9 counts as 2.
    GamePlayEvent::UpdateMissionProcess.Raise(MissionId::kSpendMcoin, static_cast<int>(value));
  });
  Listen(GameEvent::SpendTicket, [](float value, Ref<SceneObject>) { User().ticket -= value; });
}

void CurrencyManager::AddCash(float value, Ref<SceneObject> spawnTrans, CashInPoint pointType) {
  GameEvent::ClaimCash.Raise(value, spawnTrans);
  GameManager::Instance()->LogCashIn(value, EnumName(pointType));
}

bool CurrencyManager::SpendCash(float value, bool otherCondition, PointType pointType) {
  // The whole balance may be spent: 50 of 50 passes and leaves 0.
  if (value > User().money) {
    GamePlayEvent::ShowFastNoti.Raise("notEnoughCash");
    return false;
  }
  // The balance check comes first, so the notice also appears for a call that only asks.
  if (!otherCondition) return true;
  GameEvent::SpendMoney.Raise(value);
  LogEvent(event_analytics::dola_out,
           {{parameter_name::amount_dola, static_cast<double>(RoundToInt(value))},
            {parameter_name::item_name, pointType}});
  return true;
}

void CurrencyManager::AddMcoin(int value, Ref<SceneObject> spawnTrans) {
  GameEvent::ClaimMCoin.Raise(value, spawnTrans);
}

void CurrencyManager::AddMcoin(int value, Ref<SceneObject> spawnTrans, PointType pointType) {
  AddMcoin(value, spawnTrans);
  SendEventMcoinIn(value, pointType);
}

bool CurrencyManager::SpendMcoin(int value, bool otherCondition) {
  if (User().mcoin < value) {
    GamePlayEvent::ShowFastNoti.Raise("notEnoughMcoin");
    return false;
  }
  // True says that the mcoins suffice, not that they were taken.
  if (otherCondition) GameEvent::SpendMCoin.Raise(value);
  return true;
}

void CurrencyManager::SendEventMcoinIn(int value, PointType pointType) {
  LogEvent(event_analytics::mcoin_in,
           {{parameter_name::amount_mcoin_in, value}, {parameter_name::point, pointType}});
}

void CurrencyManager::SendEventMcoinOut(int value, PointType pointType) {
  SendEventMcoinOutService(value, EnumName(pointType));
}

void CurrencyManager::SendEventMcoinOutService(int value, std::string_view pointType) {
  LogEvent(event_analytics::mcoin_out,
           {{parameter_name::amount_mcoin_out, value}, {parameter_name::point, pointType}});
}

void CurrencyManager::AddTicket(int value, Ref<SceneObject> spawnTrans) {
  GameEvent::ClaimTicket.Raise(value, spawnTrans);
}

bool CurrencyManager::SpendTicket(int value) {
  // Even a price of 0 needs one ticket in hand: with none it fails, with one it goes through and
  // takes nothing.
  if (User().ticket < std::max(value, 1)) return false;
  GameEvent::SpendTicket.Raise(value, nullptr);
  LogEvent(event_analytics::ticket_use,
           {{parameter_name::ticket_out, MaxAdsManager::Instance()->AdsPoints}});
  // Raised here and not in the listener, unlike mcoin, so a SpendTicket event raised directly
  // moves the balance but not the mission.
  GamePlayEvent::UpdateMissionProcess.Raise(MissionId::kSpendTicket, value);
  return true;
}

}  // namespace dunholt
