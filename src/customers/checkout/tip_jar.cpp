/*
 * Adds a random tip to the saved total and plays it as coins dropping into the jar. Tip saves the
 * amount at once, then a routine drops the coins one by one, and each raises the displayed amount
 * as it lands. The saved total therefore runs ahead of currentTipReceive until the last coin is
 * in, and the two are brought level whenever the jar is shown or the reward is claimed.
 */
#include "customers/checkout/tip_jar.h"

#include <fmt/core.h>

#include <algorithm>

#include "customers/checkout/change.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/pool.h"
#include "engine/ui/text.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "monetisation/membership/subscription_manager.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"

namespace dunholt {
namespace {

// Has to stay in descending order for GetListChange, and the 1 at the end lets it pay out any
// whole amount.
constexpr int kCoinTypes[] = {50, 25, 10, 5, 1};
constexpr float kCoinScale = 1.4f;
// From here on a fill level stands for the coins.
constexpr float kFirstFill = 1.05f;
constexpr float kCoinLingers = 2;
constexpr float kLabelLead = 0.2f;
constexpr float kLabelFadeSeconds = 0.2f;

float& SavedTip() { return DataManager::Instance()->UserPrefs().tip; }

float Within(float side) { return Random::Range(-side / 2, side / 2); }

}  // namespace

// A level spans as many units of money as there are levels: with 5, a tip of 12.4 gives 2.48, cut
// to 2. The result can pass the last index, which ShowTipLevel caps.
int TipLevel(float tip, int levels) { return static_cast<int>(tip / static_cast<float>(levels)); }

void ShowTipLevel(const std::vector<Ref<SceneObject>>& levels, int index) {
  const int count = static_cast<int>(levels.size());
  for (int i = 0; i < count; ++i) levels[i]->SetActive(i == std::min(index, count - 1));
}

// Takes the largest coin that still fits: 43 becomes 25, 10, 5, 1, 1, 1. Zero or less gives no
// coins.
std::vector<int> TipJar::GetListChange(int amount) {
  std::vector<int> coins;
  for (const int coin : kCoinTypes) {
    for (; amount >= coin; amount -= coin) coins.push_back(coin);
  }
  return coins;
}

std::vector<int> TipJar::GetCoinSpawn(int tipValue) {
  return tipValue <= 5 ? GetListChange(tipValue) : std::vector<int>();
}

// It catches up here: a claim made while the jar was hidden (its counter being moved) would leave
// it showing the old fill.
void TipJar::Shown() {
  Listen(GameEvent::ReceiveTip, &TipJar::Tip);
  Listen(GameEvent::ClaimTipReward, &TipJar::UpdateTipAfterReward);
  UpdateTipAfterReward();
}

void TipJar::UpdateTipAfterReward() {
  currentTipReceive = SavedTip();
  ShowFill();
}

void TipJar::ShowFill() {
  // Once the saved total reaches kFirstFill, the jar never looks empty, even if the division still
  // gives level 0.
  const int least = SavedTip() >= kFirstFill ? 1 : 0;
  UpdateTipJar(std::max(least, TipLevel(currentTipReceive, static_cast<int>(tipJar.size()))));
}

void TipJar::Tip() {
  // The + 1 makes maxTipRandom itself a possible draw, as the upper bound of an integer range is
  // left out.
  const auto drawn = static_cast<float>(Random::Range(minTipRandom, maxTipRandom + 1));
  const float multiplier = SubscriptionManager::Instance()->subscriptionEffect->GetTipMultiplier();
  // Fractions of a cent are dropped: 7 drawn at a multiplier of 1.5 gives 10.
  const int randomTip = static_cast<int>(drawn * multiplier);
  SavedTip() = std::min(SavedTip() + static_cast<float>(randomTip) / 100, GameManager::maxTip);
  StartRoutine(DropCoins(randomTip));
}

Routine TipJar::DropCoins(int randomTip) {
  const std::vector<int> coinsValue = GetListChange(randomTip);
  for (const int cents : coinsValue) {
    DropCoin(cents);
    co_await RealSeconds(timeDelaySpawnBetweenCoin);
  }
  // With the default times this waits 0.25 + 0.1 - 0.2 = 0.15 s after the last coin's own delay,
  // so the label appears shortly before that coin lands.
  co_await Seconds(durationMoveToDes + delayToMove - kLabelLead);
  ShowLabel(randomTip);
  GamePlayEvent::UpdateTipValue.Raise(SavedTip());
}

void TipJar::DropCoin(int cents) {
  SceneObject& coin = Pool::Named(kCashPool).Spawn(fmt::format("Cent{}Tip", cents), Object());
  // Keeps physics from pulling at the coin while the tween moves it; Land hands it back.
  coin.Get<RigidBody>()->SetKinematic(true);
  const Vec3 scatter{Within(squareSpawn), Within(squareSpawn), Within(squareSpawn)};
  coin.SetLocalPosition(spawnTrans->LocalPosition() + scatter);
  coin.SetLocalRotation(spawnTrans->LocalRotation());
  // Worked out once and then reused, because enlarging each coin from its current scale could make
  // a pooled one grow with every use.
  if (scale == kZero) scale = coin.LocalScale() * kCoinScale;
  coin.SetLocalScale(scale);

  const Vec3 miss{Within(squareDes), 0, Within(squareDes)};
  tween::MoveLocal(coin, desTrans->LocalPosition() + miss, durationMoveToDes)
      .Delay(delayToMove)
      .Eased(Ease::InSine)
      .Unscaled()
      .OnComplete(*this, [this, coin = Ref(coin), cents] { Land(coin, cents); });
}

void TipJar::Land(Ref<SceneObject> coin, int cents) {
  currentTipReceive =
      std::min(currentTipReceive + static_cast<float>(cents) / 100, GameManager::maxTip);
  coin->Get<RigidBody>()->SetKinematic(false);
  // From here the fill picture stands for the coins, so they go back to the pool after a moment;
  // below that level they stay in the jar as its visible content.
  if (SavedTip() >= kFirstFill) {
    AfterReal(kCoinLingers, [coin] { Pool::Named(kCashPool).Despawn(*coin); });
  }
  ShowFill();
}

void TipJar::ShowLabel(int randomTip) {
  SceneObject& label = Pool::Named(kCashPool).Spawn("CashWordSpace", Object());
  label.SetLocalPosition(spawnText->LocalPosition());
  label.SetLocalRotation(kNoRotation);
  label.GetInChildren<Text>()->SetText(fmt::format("+{}¢", randomTip));
  CanvasGroup& group = *label.GetInChildren<CanvasGroup>();
  // A pooled label comes back faded out, and would never be seen again.
  group.SetAlpha(1);

  Vec3 top = label.Position();
  top.y = label.LocalPosition().y + textAnimHeight;
  // Rises, fades, pauses, and only then returns to the pool. It runs on unscaled time, so slowing
  // or pausing the game does not hold it up.
  tween::Sequence(label)
      .Append(tween::Move(label, top, textDuration))
      .Append(tween::Fade(group, 0, kLabelFadeSeconds))
      .AppendInterval(delayForDeSpawnText)
      .Unscaled()
      .OnComplete(label, [&label] { Pool::Named(kCashPool).Despawn(label); });
}

}  // namespace dunholt
