/*
 * Passes clip triggers on to the animator, with sounds and the phone alongside. Calls go through
 * the virtual SetTrigger: a customer's version also stores up to two actions, which the animator
 * events hooked up in Created run later, once each. The male version filters calls before they get
 * that far.
 */
#include "customers/npc/animation_character.h"

#include "customers/checkout/change.h"
#include "engine/core/random.h"
#include "engine/motion/animator.h"
#include "framework/audio/audio_manager.h"
#include "framework/utils/waiting.h"

namespace dunholt {
namespace {

using enum AnimationClipCharacter;

constexpr float kSetOffDelay = 0.1f;
constexpr AnimationClipCharacter kWaysOfWaiting[] = {Waiting_Hold_Cart, Waiting_Custom_1,
                                                     Waiting_Custom_2, Waiting_Phone};

// The slot is emptied before the call, so the action may trigger a clip that stores a new one, and
// a repeated event finds nothing to run.
void RunOnce(AnimationCharacterBase::Action& stored) {
  if (const auto action = std::exchange(stored, nullptr)) action();
}

}  // namespace

void AnimationCharacterBase::Shown() {
  StartRoutine(WaitForSeconds(kSetOffDelay, [this] { SetTrigger(Walk_1); }));
}

void AnimationCharacterBase::SetTrigger(AnimationClipCharacter clipCharacter, Action, Action) {
  currrentAnimationClip = clipCharacter;
  // Every accepted clip starts with the phone hidden. One that needs it shows it again through its
  // ActivePhone event.
  InactivePhone();
}

void AnimationCharacterBase::SetHappy() {
  SetTrigger(Payment_Happy);
  AudioManager::Instance()->PlayOneShot(isMale ? "Male_happy" : "Female_happy");
}

void AnimationCharacterBase::SetNormal() {
  SetTrigger(Payment_Normal);
  AudioManager::Instance()->PlayOneShot(isMale ? "Male_Normal" : "FeMale_Normal");
}

int AnimationCharacterBase::SetFeel(bool x) {
  // Range gives 0 or 1, so without `x` the chance is even.
  const bool isHappy = Random::Range(0, 2) == 1 || x;
  isHappy ? SetHappy() : SetNormal();
  return isHappy;
}

void AnimationCharacterBase::ActivePhone() {
  if (phone) phone->On();
}

void AnimationCharacterBase::InactivePhone() {
  if (phone) phone->Off();
}

// The actions are dropped here. The base records the clip even when no Animator is found, so
// SetTriggerOptimize can repeat it later.
void AnimationCashier::SetTrigger(AnimationClipCharacter clipCharacter, Action, Action) {
  AnimationCharacterBase::SetTrigger(clipCharacter);
  if (!AnimatorChar) AnimatorChar = Get<Animator>();
  if (AnimatorChar) AnimatorChar->SetTrigger(EnumName(clipCharacter));
}

void AnimationCustomer::Created() {
  AnimatorChar->OnEvent("PickItemInHand", *this, [this] { PickItemInHand(); });
  AnimatorChar->OnEvent("DropItemInBag", *this, [this] { DropItemInBag(); });
  AnimatorChar->OnEvent("PaymentTakeBack", *this, [this] { PaymentTakeBack(); });
  AnimatorChar->OnEvent("WaitingAnimSwitch", *this, [this] { WaitingAnimSwitch(); });
  AnimatorChar->OnEvent("ActivePhone", *this, [this] { ActivePhone(); });
  AnimatorChar->OnEvent("InactivePhone", *this, [this] { InactivePhone(); });
}

void AnimationCustomer::SetTrigger(AnimationClipCharacter clipCharacter, Action first,
                                   Action second) {
  AnimationCharacterBase::SetTrigger(clipCharacter);
  AnimatorChar->SetTrigger(EnumName(clipCharacter));
  // A missing action leaves the stored one in place, so an action that has not run yet outlives a
  // later clip triggered without any.
  if (first) onCallback1 = std::move(first);
  if (second) onCallback2 = std::move(second);
}

void AnimationCustomer::PickItemInHand() { RunOnce(onCallback1); }

void AnimationCustomer::DropItemInBag() { RunOnce(onCallback2); }

void AnimationCustomer::PaymentTakeBack() {
  // Shares the first slot with PickItemInHand, so the action for taking back the payment has to be
  // passed as `first`.
  RunOnce(onCallback1);
  if (cashCounterManager) PoolCash::Instance()->ClearCash(*cashCounterManager);
}

void AnimationCustomer::WaitingAnimSwitch() {
  // A waiting clip must not replace the payment gesture.
  if (currrentAnimationClip == Cash_Start || currrentAnimationClip == Cash_Back) return;
  SetTrigger(Random::Pick(kWaysOfWaiting));
}

void AnimationMale::SetTrigger(AnimationClipCharacter clipCharacter, Action first, Action second) {
  // A refused call changes neither the current clip nor the stored actions. After Cash_Start,
  // Payment_Happy is ignored, though SetHappy still plays its sound; Cash_Back passes and opens
  // the way for other clips.
  if (currrentAnimationClip == Cash_Start && clipCharacter != Cash_Back) return;
  AnimationCustomer::SetTrigger(clipCharacter, std::move(first), std::move(second));
}

void MovementNpc::Started() { Get<AnimationCharacterBase>()->SetTrigger(Idle_1); }

}  // namespace dunholt
