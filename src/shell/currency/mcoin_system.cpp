#include "shell/currency/mcoin_system.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/text.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/waiting.h"
#include "monetisation/membership/subscription_manager.h"
#include "shell/currency/currency_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"

namespace dunholt {

void McoinSystem::Shown() {
  Listen(GameEvent::ClaimMCoin, &McoinSystem::ClaimMcoin);
  Listen(GameEvent::SpendMCoin, &McoinSystem::SpendMcoin);
  Listen(GamePlayEvent::UpdatePremiumMember, &McoinSystem::UpdateMaxMcoin);
  groupText->Off();
  StartRoutine(WaitForEndOfFrame([this] {
    UpdateMaxMcoin();
    countTmp_ = DataManager::Instance()->UserPrefs().timeCountDownEnergy;
    // A damaged save can hold more than a whole countdown, which would hold back every mcoin.
    countTmp_ = std::min(countTmp_, energyRegenTime);
    if (IsBelowCap()) StartCountDown();
  }));
}

void McoinSystem::UpdateMaxMcoin() {
  maxEnergy_ = SubscriptionManager::Instance()->subscriptionEffect->GetMaxMcoinLimit();
}

bool McoinSystem::IsBelowCap() const {
  return DataManager::Instance()->UserPrefs().mcoin < maxEnergy_;
}

// Both act at the end of the frame: by then the amount is booked, and a countdown that granted it
// has ended.
void McoinSystem::ClaimMcoin(float amount, Ref<SceneObject>) {
  if (amount != 0) StartRoutine(WaitForEndOfFrame([this] { StartOrStop(); }));
}

// A spend only starts a countdown; one that runs at or above the cap ends without a grant.
void McoinSystem::SpendMcoin(float value) {
  if (value == 0) return;
  StartRoutine(WaitForEndOfFrame([this] {
    if (IsBelowCap()) StartCountDown();
  }));
}

void McoinSystem::StartOrStop() {
  if (IsBelowCap()) return StartCountDown();
  counting_.Stop();
  countTmp_ = energyRegenTime;
  groupText->Off();
}

void McoinSystem::StartCountDown() {
  if (!counting_.IsRunning()) counting_ = StartRoutine(CountDown());
}

Routine McoinSystem::CountDown() {
  if (countTmp_ <= 0) countTmp_ = energyRegenTime;
  groupText->On();
  while (countTmp_ > 0) {
    WriteTimer();
    co_await Seconds(1);
    DataManager::Instance()->UserPrefs().timeCountDownEnergy = --countTmp_;
  }
  groupText->Off();
  if (IsBelowCap()) CurrencyManager::Instance()->AddMcoin(1, nullptr);
}

void McoinSystem::WriteTimer() {
  minute->SetText(fmt::format("{:02}", countTmp_ / 60));
  second->SetText(fmt::format("{:02}", countTmp_ % 60));
}

}  // namespace dunholt
