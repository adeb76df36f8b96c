// Buttons that claim a reward with a ticket when the player holds one, and otherwise with an ad.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace dunholt {

class Button;

// A claim button that has a locked look.
class ILockButton {
 public:
  virtual void SetLockState(bool locked) = 0;

 protected:
  ~ILockButton() = default;
};

class ButttonAdsReward : public Component {
 public:
  // The two looks.
  Ref<SceneObject> ticketReward;
  Ref<SceneObject> adReward;
  // Keeps the look up to date by itself: a ticket spent or granted while the screen is open would
  // otherwise leave it showing a price that the next tap does not charge.
  bool followsTickets = false;

  virtual void UpdateCurrentReward();
  // Claims for the point that was set last. The callback grants the reward, and never runs after
  // this button's destruction.
  virtual void OnClick(std::function<void()> callback);
  static bool CheckCanClickByTicket();

 private:
  void Shown() override;

  Routine FollowTickets();
};

class ButtonAdsRewardCanLock : public ButttonAdsReward, public ILockButton {
 public:
  // Shown instead of both looks while it is locked.
  Ref<SceneObject> buttonLock;
  Ref<Button> button;

  void SetLockState(bool state) override;
  void AddListenOnLick(std::function<void()> callback);
};

}  // namespace dunholt
