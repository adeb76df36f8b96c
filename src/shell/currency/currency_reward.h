// The reward that turns up outside the store now and then: cash and mcoin by turns, for a ticket or
// an ad. Only the day's count is saved.
#pragma once

#include <functional>

#include "framework/singleton.h"
#include "player/aim/item_raycast.h"

namespace dunholt {

class Text;

// Its countdown, and the face that says whether a ticket or an ad is asked for.
class UiCurrencyReward : public Component {
 public:
  Ref<Text> _min;
  Ref<Text> _second;
  Ref<SceneObject> ticket;
  Ref<SceneObject> reward;

  void Init(int timeRemaining);
  // `callback` runs when the ad fails.
  void ClaimReward(std::function<void()> callback);
  void Claim();
  void CheckStatusTicket();

 private:
  void Shown() override;
  Routine CountDown(int timeRemaining);
};

class CurrencyRewardManager : public SingletonNormal<CurrencyRewardManager> {
 public:
  static constexpr int kFirstLevel = 4;

  // The seconds for which it stays.
  int timeRemaining = 90;
  // A player who has had a pack gets no more rewards on a day with this many.
  int maxWatchReward = 10;
  Ref<SceneObject> objReward;
  Ref<UiCurrencyReward> uiCurrencyReward;

  // Hides it and waits for the next.
  void ActionRespawn();
  void SetActiveObjReward(bool active) { objReward->SetActive(active); }
  // Pays one reward.
  void ClaimReward();
  int GetAmount() const;

 private:
  void Started() override;
  void CalculatorTimeRespawn();
  Routine Spawn();

  int timeRespawn = 0;
  // Its parity picks the currency.
  int randomNumber = 0;
  int cntReward = 0;
};

class CurrencyRewardRaycast : public ItemRaycast {
 public:
  CurrencyRewardRaycast() : ItemRaycast(ObjectType::Currency_Reward) {}

  Ref<Collider> collider;
  Ref<UiCurrencyReward> _uiCurrencyReward;

  void Selected(int k) override;

 private:
  void Shown() override;
};

}  // namespace dunholt
