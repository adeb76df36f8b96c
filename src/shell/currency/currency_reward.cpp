/*
 * Runs a reward that comes round again and again: the manager waits and shows the object, and the
 * widget counts down until the reward is claimed with a ticket or an ad, or its time runs out.
 * Either way control returns to ActionRespawn, which starts the next round. The manager keeps the
 * day's count in step with the save, and the amount grows with that count up to a cap.
 */
#include "shell/currency/currency_reward.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "framework/events/game_event.h"
#include "monetisation/ads/max_ads_manager.h"
#include "monetisation/countdown.h"
#include "player/player_value_manager.h"
#include "shell/currency/currency_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/startup/remote_config_manager.h"

namespace dunholt {
namespace {

constexpr int kFirstAmount = 10;
constexpr int kAmountStep = 2;
constexpr int kMostAmount = 20;

// For a player who has had a pack, the rewards stay smaller and thin out with the time played.
constexpr int kMostAmountForBuyers = 14;
constexpr int kFirstLevelOfBuyersCap = 10;
constexpr int kPlaySecondsPerStep = 600;
constexpr int kWaitPerStep = 30;
constexpr int kLongestWaitForBuyers = 300;

UserPrefs& User() { return DataManager::Instance()->UserPrefs(); }

}  // namespace

void CurrencyRewardManager::Started() {
  const int today = DataManager::Instance()->DayPrefs().day;
  // Only a later day clears the count, and it has to be cleared before cntReward is loaded from it
  // below.
  if (User().dayRealtime < today) {
    User().dayRealtime = today;
    User().cntRewardCurrency = 0;
  }
  // Its parity picks the currency of the first reward, and the two then take turns.
  randomNumber = Random::Range(0, 999'999);
  cntReward = User().cntRewardCurrency;
  SetActiveObjReward(false);
  if (User().level >= kFirstLevel) ActionRespawn();
}

void CurrencyRewardManager::ActionRespawn() {
  // One wait at a time, or an older routine would show the object in the middle of the new wait.
  StopRoutines();
  StartRoutine(Spawn());
}

Routine CurrencyRewardManager::Spawn() {
  CalculatorTimeRespawn();
  SetActiveObjReward(false);
  // A buyer who has reached the limit gets no further round from here; other players have no
  // limit.
  if (User().buyInApp && cntReward >= maxWatchReward) co_return;
  co_await Seconds(timeRespawn);
  SetActiveObjReward(true);
  uiCurrencyReward->Init(timeRemaining);
}

void CurrencyRewardManager::CalculatorTimeRespawn() {
  // A remote value past this many minutes overflowed the seconds; one below 0 showed it at once.
  constexpr int kMostMinutes = 1'000'000;
  timeRespawn =
      std::clamp(RemoteConfigManager::Instance()->time_respawn_currency, 0, kMostMinutes) * 60;
  if (!User().buyInApp) return;
  // With 3 remote minutes and 3000 s played, 180 + 5 * 30 = 330 is cut to 300 s.
  const int steps = User().timePlayAllSession / kPlaySecondsPerStep;
  timeRespawn = std::min(timeRespawn + steps * kWaitPerStep, kLongestWaitForBuyers);
}

int CurrencyRewardManager::GetAmount() const {
  const bool isCapped = User().buyInApp && User().level >= kFirstLevelOfBuyersCap;
  // Count 0 pays 10 and count 3 pays 16, or 14 for a capped buyer; from count 5 on, the others
  // stay at 20.
  return std::min(cntReward * kAmountStep + kFirstAmount,
                  isCapped ? kMostAmountForBuyers : kMostAmount);
}

void CurrencyRewardManager::ClaimReward() {
  const Ref<SceneObject> origin = PlayerValueManager::Instance()->spawnCashWorld;
  if (randomNumber++ % 2 == 1) {
    CurrencyManager::Instance()->AddMcoin(GetAmount(), origin, PointType::currency_reward);
  } else {
    CurrencyManager::Instance()->AddCash(GetAmount(), origin, CashInPoint::currency_reward);
  }
  // Counted after the payment, since GetAmount works from the rewards claimed before this one.
  User().cntRewardCurrency = ++cntReward;
}

void UiCurrencyReward::Shown() {
  Listen(GameEvent::ClaimTicket, [this](float, Ref<SceneObject>) { CheckStatusTicket(); });
  Listen(GameEvent::SpendTicket, [this](float, Ref<SceneObject>) { CheckStatusTicket(); });
}

void UiCurrencyReward::Init(int timeRemaining) {
  StopRoutines();
  StartRoutine(CountDown(timeRemaining));
  CheckStatusTicket();
}

void UiCurrencyReward::CheckStatusTicket() {
  const bool hasTicket = User().ticket > 0;
  ticket->SetActive(hasTicket);
  reward->SetActive(!hasTicket);
}

Routine UiCurrencyReward::CountDown(int timeRemaining) {
  // Zero is not shown: a start of 3 shows 3, 2 and 1 for a second each, then the round ends.
  for (; timeRemaining > 0; --timeRemaining) {
    ShowMinutesAndSeconds(timeRemaining, *_min, *_second);
    co_await Seconds(1);
  }
  CurrencyRewardManager::Instance()->ActionRespawn();
}

void UiCurrencyReward::ClaimReward(std::function<void()> callback) {
  MaxAdsManager::Instance()->ClaimByTicketOrAd(
      *this, AdsPoint::currency_reward, [this] { Claim(); }, std::move(callback));
}

// The next one is scheduled before this one is counted, so a limited day yields one more.
void UiCurrencyReward::Claim() {
  // At a buyer's fifth claim with a limit of 5, Spawn still sees 4 and goes on; at the sixth it
  // sees 5 and stops.
  CurrencyRewardManager::Instance()->ActionRespawn();
  CurrencyRewardManager::Instance()->ClaimReward();
}

// The last claim may have left the collider off, so each showing turns it on again.
void CurrencyRewardRaycast::Shown() { collider->SetEnabled(true); }

void CurrencyRewardRaycast::Selected(int) {
  // Selected twice before the aim leaves it (a tap and the hand in one frame), it paid twice.
  if (!collider->IsShown()) return;
  // Off before the claim begins, so that a callback run inside ClaimReward is not undone.
  collider->SetEnabled(false);
  _uiCurrencyReward->ClaimReward([this] { collider->SetEnabled(true); });
}

}  // namespace dunholt
