// Grants one mcoin for every five minutes of play while the player holds fewer than the cap, and
// shows the countdown. The seconds left are saved; time away from the game does not count.
#pragma once

#include "engine/scene/component.h"

namespace dunholt {

class Text;

class McoinSystem : public Component {
 public:
  static constexpr int energyRegenTime = 300;

  // The timer, a child that is hidden while nothing counts.
  Ref<SceneObject> groupText;
  Ref<Text> minute;
  Ref<Text> second;

 private:
  void Shown() override;

  // A new cap takes effect at the next claim or spend.
  void UpdateMaxMcoin();
  bool IsBelowCap() const;
  void ClaimMcoin(float amount, Ref<SceneObject> from);
  void SpendMcoin(float value);
  void StartOrStop();
  void StartCountDown();
  Routine CountDown();
  void WriteTimer();

  int maxEnergy_ = 0;
  int countTmp_ = 0;  // seconds left
  RoutineHandle counting_;
};

}  // namespace dunholt
