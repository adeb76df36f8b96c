/*
 * Fills the gift list with pooled rows and takes a claim from tap to grant. The list makes rows
 * for the rewards and then one for each queued delivery, and a row asks AdRewardInvoker whether it
 * can be claimed. A tap copies the point and line into a Request, which is checked, paid for with
 * a ticket or an ad, and passed to ClaimAction. Refresh then redraws the row or rebuilds the
 * delivery rows. The HUD button counts the same claims every second.
 */
#include "monetisation/gifts/gift_list.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/pool.h"
#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/events/game_event.h"
#include "framework/utils/utils_of_pellin.h"
#include "framework/utils/waiting.h"
#include "monetisation/ads/max_ads_manager.h"
#include "monetisation/countdown.h"
#include "shell/currency/currency_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"

namespace dunholt {
namespace {

constexpr const char* kTermPrefix = "Advertising Gift/";
// What a countdown waited for has happened by then.
constexpr float kSettleSeconds = 0.15f;

Pool& Rows() { return Pool::Named("Items UI"); }
const std::vector<ItemCart>& Queue() { return DataManager::Instance()->DeliveryPrefs().itemsCart; }

}  // namespace

// Lines only ever move towards the front.
std::optional<int> RewardAdItemUI::Delivery::Find() const {
  // Searches from the old place down to the front, starting at the last line if the queue has
  // shrunk: a line once at 3 in a queue now of two is sought at 1, then 0. Of two equal lines, the
  // one nearer the old place is taken. An empty queue starts at -1 and finds nothing.
  for (int i = std::min<int>(delIndex, std::ssize(Queue()) - 1); i >= 0; --i) {
    if (Queue()[i] == line) return i;
  }
  return std::nullopt;
}

bool RewardAdItemUI::Request::CanBeMet() const {
  return AdRewardInvoker::Instance()->CanClaimRewardAd(point) && (!delivery || delivery->Find());
}

void RewardAdItemUI::Shown() {
  // A ticket spent on one row would otherwise leave the others offering a ticket that is gone.
  const auto refreshSoon = [this] { StartRoutine(WaitForEndOfFrame([this] { SetState(); })); };
  Listen(GameEvent::SpendTicket, refreshSoon);
  Listen(GameEvent::ClaimTicket, refreshSoon);
}

void RewardAdItemUI::LoadInfor(const RewardItemUiInfor& row, RewardAdItemUIList& owner, int index) {
  data = row;
  list = owner;
  // Keeps a copy of the line beside its index, since the index alone would name another line once
  // the queue moves.
  delivery = index < 0 ? std::nullopt : std::optional(Delivery{Queue().at(index), index});
  Object().name = EnumName(Point());
  rewardIcon->SetSprite(data.icon);
  const bool sharesTitle = Point() == AdsPoint::free_tax_end_day;
  title->SetTerm((sharesTitle ? "" : kTermPrefix) + data.title, data.title);
  // Kept unfilled, because LoadParam fills it afresh on every tick of a countdown.
  baseText = UtilsOfPellin::LocalizeString(data.description, kTermPrefix);
  des->SetText(baseText);
  // Has to precede SetState, which may have the reward write its parameters into the row bound to
  // it.
  AdRewardInvoker::Instance()->SetUiAdReward(Point(), *this);
  SetState();
}

SceneObject& RewardAdItemUI::RewardIcon() const { return rewardIcon->Object(); }

// Leaves exactly one of the ad button, the ticket button and notClaim active.
void RewardAdItemUI::SetState() {
  const bool canClaim = MakeRequest().CanBeMet();
  adsBtn->SetActive(canClaim && !MaxAdsManager::HasTicket());
  ticketBtn->SetActive(canClaim && MaxAdsManager::HasTicket());
  notClaim->SetActive(!canClaim);
  // A row taken from the pool would otherwise show the countdown of the row it was before.
  StopClaimCoundownParam();
  // Set before SetParam, which may replace it with a countdown, as the mystery box does.
  claim->SetTerm("Advertising Gift/Not now");

  if (!delivery) {
    if (data.hasParamDescription) AdRewardInvoker::Instance()->SetParamAdReward(Point());
  } else if (const std::optional<int> index = delivery->Find()) {
    DeliveryAdReward::ShowLine(*this, *index);
  }
}

void RewardAdItemUI::LoadParam(const std::vector<std::string>& values) {
  if (values.empty()) return;
  TextParameters parameters;
  for (const std::string& value : values) {
    // Parameters are named by position: the first value is "0" and the second "1".
    parameters.emplace_back(std::to_string(parameters.size()), value);
  }
  des->SetText(Localisation::Fill(baseText, parameters));
  // Lets a countdown renew the time without knowing the rest of the description.
  subParam = values.front();
}

// The arguments are taken by value because the routine goes on after its caller has returned.
Routine RewardAdItemUI::CountDown(float time, std::function<void(std::string)> show,
                                  std::function<void()> done) {
  for (; time > 0; time -= Time::Delta()) {
    // Fractions are dropped, so 59.9 s shows as "00:59". A time of zero or less skips the loop but
    // still shows "00:00" and calls `done` after the short wait.
    show(MinutesAndSecondsText(static_cast<int>(time)));
    co_await NextFrame();
  }
  show(MinutesAndSecondsText(0));
  co_await Seconds(kSettleSeconds);
  done();
}

void RewardAdItemUI::StartCoundownParam(float time) {
  // Two countdowns on one text would show two times in turn.
  StopCoundownParam();
  paramCountdown = StartRoutine(CountDown(
      time,
      [this](std::string left) {
        LoadParam({subParam, std::move(left)});
      },
      [this] {
        // The line should have arrived by now, so the rows are rebuilt from the queue.
        if (delivery) list->RefreshDelivery();
      }));
}

void RewardAdItemUI::StartClaimCoundown(float time) {
  // Keeps the text that SetState has just set.
  if (time < 0) return;
  // Two countdowns on one text would show two times in turn.
  StopClaimCoundownParam();
  claimCountdown = StartRoutine(CountDown(
      time, [this](std::string left) { claim->SetText(left); }, [this] { SetState(); }));
}

void RewardAdItemUI::ClaimByTicket() {
  const Request request = MakeRequest();
  MaxAdsManager::Instance()->AdsPoints = request.point;
  // The check comes first, so that a reward already gone costs no ticket.
  if (request.CanBeMet() && CurrencyManager::Instance()->SpendTicket(1)) {
    ClaimAction(request);
  } else {
    Refresh(request);
  }
}

void RewardAdItemUI::ClaimByRewardAd() {
  const Request request = MakeRequest();
  if (!request.CanBeMet()) return Refresh(request);
  MaxAdsManager::Instance()->AdsPoints = request.point;
  // Stops a second tap from starting another claim during the ad. Both callbacks undo it, and the
  // failing one may run inside ShowReward when no ad is ready.
  SetAdShowing(true);
  MaxAdsManager::Instance()->ShowReward(
      *this,
      [this, request] {
        SetAdShowing(false);
        request.CanBeMet() ? ClaimAction(request) : Refresh(request);
      },
      [this, request] {
        Log::Info("ad_reward_skipped");
        SetAdShowing(false);
      });
}

void RewardAdItemUI::SetAdShowing(bool showing) { adsBtn->SetInteractable(!showing); }

void RewardAdItemUI::ClaimAction(const Request& request) {
  if (request.delivery) {
    // Find must succeed here: both callers test CanBeMet just before.
    AdRewardInvoker::Instance()->ExecuteDeliveryAdReward(*request.delivery->Find());
  } else {
    AdRewardInvoker::Instance()->ExecuteAdReward(request.point);
  }
  Refresh(request);
}

void RewardAdItemUI::Refresh(const Request& request) {
  // A delivery taken out moves the lines behind it and shortens their waits, so one row's redraw
  // would not do.
  request.delivery ? list->RefreshDelivery() : SetState();
}

void RewardAdItemUIList::Shown() { SetStateRewardAdItem(); }

RewardAdItemUI& RewardAdItemUIList::AddRow(const RewardItemUiInfor& data, int index) {
  RewardAdItemUI& row = *Rows().Spawn("Reward Ad Item", Object()).Get<RewardAdItemUI>();
  row.LoadInfor(data, *this, index);
  return row;
}

// The rows are made anew each time: rows made once would keep the descriptions of the language
// they were made in.
void RewardAdItemUIList::SetStateRewardAdItem() {
  for (const auto& row : std::exchange(rewardAdItems, {})) Rows().Despawn(row->Object());
  for (const RewardItemUiInfor& data : AdRewardInvoker::Instance()->rewarsStat.rewardsItemInfor) {
    if (AdRewardInvoker::HasOwnRow(data.adsPoint)) rewardAdItems.push_back(AddRow(data, -1));
  }
  RefreshDelivery();
}

void RewardAdItemUIList::RefreshDelivery() {
  for (const auto& row : std::exchange(deliveryAdItems, {})) Rows().Despawn(row->Object());
  // With free delivery bought, the old rows are removed and none are added.
  if (!DataManager::Instance()->PackPrefs().buyFreeDelivery) CheckCurrentDelivery();
}

void RewardAdItemUIList::CheckCurrentDelivery() {
  const auto* data = AdRewardInvoker::Instance()->GetRewardItemElement(AdsPoint::skip_delivery);
  // Without an entry for skip_delivery there is nothing to fill a row with, so the queue is not
  // listed.
  for (int i = 0; data && i < std::ssize(Queue()); ++i) deliveryAdItems.push_back(AddRow(*data, i));
}

void BtnGiftAdReward::Shown() {
  StartRoutine(EverySecond([this] { LoadBtnInfor(); }));
}

void BtnGiftAdReward::LoadBtnInfor() {
  const Ref<AdRewardInvoker> rewards = AdRewardInvoker::Instance();
  // Without an invoker the count is 0, which hides the badge.
  const int count = rewards ? rewards->GetCanClaimRewardAdNumber() : 0;
  notiIcon->SetActive(count > 0);
  rewardAdNumber->SetText(std::to_string(count));
}

}  // namespace dunholt
