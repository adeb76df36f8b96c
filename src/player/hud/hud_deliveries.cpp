// The delivery queue: order lines arrive one at a time, and go on arriving while the game is
// closed.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/motion/tween_clip.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/time_left.h"
#include "monetisation/ads/max_ads_manager.h"
#include "monetisation/membership/subscription_manager.h"
#include "player/hud/popup_game_play.h"
#include "shell/currency/currency_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"
#include "shell/startup/remote_config_manager.h"
#include "stock/delivery/delivery_ui.h"

namespace dunholt {
namespace {

constexpr float kShortestDelivery = 0.1f;
constexpr int kExpPerLevel = 10;

DeliveryPrefs& Queue() { return DataManager::Instance()->DeliveryPrefs(); }
int LineCount() { return static_cast<int>(Queue().itemsCart.size()); }
std::int64_t WholeSeconds(double seconds) { return static_cast<std::int64_t>(seconds); }

float EffectiveTime(float deliveryTime) {
  if (DataManager::Instance()->PackPrefs().buyFreeDelivery) return kShortestDelivery;
  const RemoteConfigManager& remote = *RemoteConfigManager::Instance();
  const float share = remote.CheckCampaign() ? 1 : 1 - remote.reduce_time_delivery;
  const float reduction =
      SubscriptionManager::Instance()->subscriptionEffect->GetDeliveryTimeReduction();
  return std::max(deliveryTime * share - deliveryTime * reduction, kShortestDelivery);
}

}  // namespace

void PopupGamePlay::UpdateDeleveryProductTime(const std::vector<ItemCart>& lines) {
  // An order in the HUD's first moments must not wipe out the time that the game was closed.
  CheckDeliveryComplete();
  Queue().itemsCart.insert(Queue().itemsCart.end(), lines.begin(), lines.end());
  deliveryUI->UpdateTextAmount(LineCount());
  if (!isDelivering) StartRoutine(HandleNextItemDelivery());
}

Routine PopupGamePlay::HandleNextItemDelivery() {
  isDelivering = true;
  while (!Queue().itemsCart.empty()) {
    CheckShowDeliveryState();
    deliveryBoard->On();
    deliveryUI->Init(LineCount(), Queue().itemsCart.front());
    co_await CountdownDeliveryTime(Queue().itemsCart.front().deliveryTime);
  }
  isDelivering = false;
  deliveryBoard->Off();
}

Routine PopupGamePlay::CountdownDeliveryTime(float deliveryTime) {
  isCountDownDelivering = true;
  remainingTime = Queue().remainingTime > 0 ? Queue().remainingTime : EffectiveTime(deliveryTime);
  deliveryUI->UpdateAmountCampaign();
  // The start is saved too: a line without a saved time would count as due at the next launch.
  while (true) {
    ShowRemainingTime();
    Queue().remainingTime = remainingTime;
    DataManager::Instance()->UserPrefs().SetLastTimeDelivery(Clock::UtcNow());
    if (remainingTime <= 0) break;
    co_await Seconds(1);
    remainingTime = std::max(remainingTime - 1, 0.f);
  }
  isCountDownDelivering = false;
  CompleteOneDelivery();
}

void PopupGamePlay::ShowRemainingTime() {
  deliveryUI->UpdateDeliveryTime(
      TimeLeftText(TimeLeftFormat::MinutesAndSeconds, TimeSpan::FromSeconds(remainingTime)));
  deliveryUI->UpdateMCoinDelivery(remainingTime);
}

void PopupGamePlay::CompleteOneDelivery() {
  DeliveryPrefs& queue = Queue();
  // A restore from the cloud may have replaced the queue, and an empty one has no line to take.
  if (queue.itemsCart.empty()) return;
  const ItemCart line = queue.itemsCart.front();
  queue.itemsCart.erase(queue.itemsCart.begin());
  queue.remainingTime = 0;
  GamePlayEvent::DeliveryComplete.Raise(line);
  UpdateExp(DataManager::Instance()->UserPrefs().level * kExpPerLevel);
}

// Time away is measured against the lines' undiscounted times.
void PopupGamePlay::CheckDeliveryComplete() {
  if (isDelivering || Queue().itemsCart.empty()) return;
  const auto firstLineTime = [] { return WholeSeconds(Queue().itemsCart.front().deliveryTime); };
  const TimeSpan away = Clock::UtcNow() - DataManager::Instance()->UserPrefs().LastTimeDelivery();
  // A clock set back would give the line more time left than it ever had.
  std::int64_t elapsed = WholeSeconds(std::max(away.TotalSeconds(), 0.0)) + firstLineTime() -
                         WholeSeconds(Queue().remainingTime);
  while (!Queue().itemsCart.empty()) {
    elapsed -= firstLineTime();
    // A line whose time ran out exactly while away is delivered, not counted down again in full.
    if (elapsed < 0) {
      Queue().remainingTime = static_cast<float>(-elapsed);
      StartRoutine(HandleNextItemDelivery());
      return;
    }
    CompleteOneDelivery();
  }
}

void PopupGamePlay::CompleteOneOrderNow() {
  remainingTime = Queue().remainingTime = 0;
  deliveryBoard->Restart();
}

void PopupGamePlay::BuyDeliveryPack() {
  if (isCountDownDelivering) CompleteOneOrderNow();
}

// Finished early, a line waits up to a second for its next tick with the old price still shown: a
// second tap would pay again for nothing.
void PopupGamePlay::SpeedUp() {
  if (remainingTime <= 0) return;
  const int price = ParseInt(mcoinToSpeedUp->GetText()).value();
  CurrencyManager& currency = *CurrencyManager::Instance();
  if (!currency.SpendMcoin(price, true)) return;
  currency.SendEventMcoinOut(price, PointType::skip_delivery);
  CompleteOneOrderNow();
}

void PopupGamePlay::SpeedUpByAd() {
  // As above: a ticket or an ad for nothing.
  if (remainingTime <= 0) return;
  speedUpByAd->SetInteractable(false);
  MaxAdsManager::Instance()->ClaimByTicketOrAd(
      *this, AdsPoint::skip_delivery,
      [this] {
        CompleteOneOrderNow();
        speedUpByAd->SetInteractable(true);
      },
      [this] {
        Log::Info("ad_reward_skipped");
        speedUpByAd->SetInteractable(true);
      });
  CheckShowDeliveryState();
}

// At the end of the frame, when the tickets have been booked.
void PopupGamePlay::CheckShowDeliveryState() {
  StartRoutine(DelayCallbackEndOfFrame([this] {
    const bool hasTicket = MaxAdsManager::HasTicket();
    SpeedUpDeliveryAds->SetActive(!hasTicket);
    SpeedUpDeliveryByTicket->SetActive(hasTicket);
  }));
}

}  // namespace dunholt
