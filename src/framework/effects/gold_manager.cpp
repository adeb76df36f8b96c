/*
 * Flies coins from a stock that is filled once and then reused. A launch moves a coin from
 * coinsQueue to flying, and Land moves it back, whether its tween completed or HideGold cut it
 * short. Hiding the coin also returns it to its manager's object.
 */
#include "framework/effects/gold_manager.h"

#include "engine/core/random.h"
#include "engine/scene/templates.h"

namespace dunholt {

void GoldFly::Init(GoldManager& manager) { goldManager = manager; }

void GoldFly::Push() {
  if (goldManager) Object().SetParent(goldManager->Object());
}

void GoldManager::Created() {
  SingletonNormal::Created();
  if (IsDuplicate()) return;
  for (int i = 0; i < maxCoins; ++i) {
    const auto coin =
        Templates::Spawn(animatedCoinPrefab, Object(), &SceneObject::Off).Get<GoldFly>();
    coin->Init(*this);
    coinsQueue.push_back(coin);
  }
}

void GoldManager::SpawnGold(Vec3 collectedCoinPosition, SceneObject& target, float scale,
                            int amount) {
  Animate(collectedCoinPosition, target, amount, scale, nullptr);
}

void GoldManager::SpawnGoldUI(Vec3 collectedCoinPosition, SceneObject& target, SceneObject& parent,
                              float scale, int amount) {
  Animate(collectedCoinPosition, target, amount, scale, parent);
}

void GoldManager::Animate(Vec3 collectedCoinPosition, SceneObject& target, int amount, float scale,
                          Ref<SceneObject> parent) {
  // With 10 coins waiting, an amount of 15 launches 10 and drops the other 5.
  for (; amount > 0 && !coinsQueue.empty(); --amount) {
    GoldFly& coin = *flying.emplace_back(coinsQueue.front());
    coinsQueue.pop_front();
    SceneObject& object = coin.Object();
    object.On();
    if (parent) object.SetParent(parent);
    object.SetPosition(target.Position() + kRight * Random::Range(-spread, spread));
    object.SetLocalScale(scale);
    tween::Move(object, collectedCoinPosition, Random::Range(minAnimDuration, maxAnimDuration))
        .Eased(easeType)
        .OnComplete(*this, [this, &coin] { Land(coin); });
  }
}

void GoldManager::Land(GoldFly& coin) {
  // Needed when HideGold ends a flight early: a tween left running would land the coin again and
  // queue it twice.
  tween::Kill(coin.Object());
  coin.Off();
  std::erase(flying, Ref(coin));
  coinsQueue.push_back(coin);
}

void GoldManager::HideGold() {
  // Land erases from flying, so the loop walks a list that was taken out of it first.
  for (const Ref<GoldFly>& coin : std::exchange(flying, {})) {
    if (coin) Land(*coin);
  }
}

}  // namespace dunholt
