// What sits on a character's display model: the component that plays its clips and voices its
// reactions, and the marks on a customer's baskets and bag.
#pragma once

#include <functional>

#include "customers/npc/animation_clip_character.h"
#include "engine/scene/component.h"

namespace dunholt {

class Animator;
class CashCounterManager;

// It sets off walking shortly after it appears.
class AnimationCharacterBase : public Component {
 public:
  using Action = std::function<void()>;

  Ref<Animator> AnimatorChar;
  Ref<SceneObject> phone;
  bool isMale = false;
  // Triggered last.
  AnimationClipCharacter currrentAnimationClip = AnimationClipCharacter::Idle_1;

  // A customer keeps the actions for the clip's first and second event. The base plays nothing.
  virtual void SetTrigger(AnimationClipCharacter clipCharacter, Action first = {},
                          Action second = {});
  void SetHappy();
  void SetNormal();
  // Happy if `x`, or else by the toss of a coin. Returns 1 for happy.
  int SetFeel(bool x);
  void SetCash(Ref<CashCounterManager> counter) { cashCounterManager = counter; }

  // The events of the clips.

  virtual void PickItemInHand() {}
  virtual void DropItemInBag() {}
  virtual void PaymentTakeBack() {}
  void ActivePhone();
  void InactivePhone();

 protected:
  void Started() override { InactivePhone(); }
  void Shown() override;

  Ref<CashCounterManager> cashCounterManager;
};

class AnimationCashier : public AnimationCharacterBase {
 public:
  void SetTrigger(AnimationClipCharacter clipCharacter, Action first = {},
                  Action second = {}) override;
  void SetTriggerOptimize() { SetTrigger(currrentAnimationClip); }
};

// It hears the events of AnimatorChar by itself.
class AnimationCustomer : public AnimationCharacterBase {
 public:
  void SetTrigger(AnimationClipCharacter clipCharacter, Action first = {},
                  Action second = {}) override;
  void PickItemInHand() override;
  void DropItemInBag() override;
  // Also clears the change from the counter.
  void PaymentTakeBack() override;
  // Goes on to a random way of waiting.
  void WaitingAnimSwitch();

 private:
  void Created() override;

  Action onCallback1;
  Action onCallback2;
};

class AnimationFemale : public AnimationCustomer {};

// Once he holds out his payment, nothing but taking it lowers his arm.
class AnimationMale : public AnimationCustomer {
 public:
  void SetTrigger(AnimationClipCharacter clipCharacter, Action first = {},
                  Action second = {}) override;
};

// Makes a character of the scenery stand idle.
class MovementNpc : public Component {
 private:
  void Started() override;
};

class BagEmpty : public Component {};
class BagHaveProduct : public Component {};
class BagBuyComplete : public Component {};

}  // namespace dunholt
