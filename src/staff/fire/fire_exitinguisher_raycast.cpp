/*
 * Takes an extinguisher through its life in play: aimed at, picked up, moved into the hand by a
 * tween, sprayed, and dropped or placed. Spraying runs on two flags set by the hand button; while
 * both hold, Frame adds up time and turns it into used charges. NotBurned looks for a fire among
 * the droplets and reports it to Hit, which compares the charges used with what the fire demands.
 * The charges live in the preferences, and the field and the gauge are refreshed from there after
 * each change.
 */
#include "staff/fire/fire_exitinguisher_raycast.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particles.h"
#include "engine/storage/preferences.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/game_play_event.h"
#include "framework/layers.h"
#include "player/aim/identify_objects.h"
#include "player/hands/ui_control_state_manager.h"
#include "player/player_value_manager.h"
#include "shell/save/data_manager.h"
#include "staff/fire/destroy_fire.h"
#include "staff/fire/popup_condition_fire_exiting.h"

namespace dunholt {
namespace {

constexpr float kSecondsPerCharge = 3;
constexpr float kPickUpSeconds = 0.5f;
constexpr float kScaleInHand = 0.7f;
constexpr float kDropletRadius = 0.1f;

}  // namespace

void FireExitinguisherRaycast::Created() {
  ItemRaycast::Created();
  boxCollider_ = Get<Collider>();
  rigidbody_ = Object().GetOrAdd<RigidBody>();
  // Filled in before the gauge is hidden, so its icons are right when it appears in the hand.
  LoadFireStorage();
  display->Off();
}

void FireExitinguisherRaycast::Shown() {
  Listen(GamePlayEvent::HandSelectButton, &FireExitinguisherRaycast::Selected);
  Listen(GamePlayEvent::HoldPlayHandBtn, &FireExitinguisherRaycast::Holding);
  Listen(GamePlayEvent::RepleaseHand, &FireExitinguisherRaycast::Repleasing);
}

void FireExitinguisherRaycast::OnEnter() {
  ItemRaycast::OnEnter();
  isSelected = true;
  pickUp = false;
}

void FireExitinguisherRaycast::OnExit() {
  ItemRaycast::OnExit();
  isSelected = false;
}

void FireExitinguisherRaycast::Selected(int k) {
  // Skips a button number that is not its own, and a second press while it is already held.
  if (!isSelected || pickUp || k != id) return;
  pickUp = true;
  UIControlStateManager::Instance()->ChangeState(UIControlState::selected_fireExiting);
  SetOutlines(false, outlineGreenColor);
  SceneObject& hand = *PlayerValueManager::Instance()->handPlayer;
  Object().SetParent(hand);
  Object().SetForward(hand.Forward());
  SelectFireExiting();
}

void FireExitinguisherRaycast::SelectFireExiting() {
  rigidbody_->SetKinematic();
  boxCollider_->SetEnabled(false);
  Object().SetLocalScale(kScaleInHand);
  tween::RotateLocal(Object(), FromEuler(rotationOffset), kPickUpSeconds).Eased(Ease::Linear);
  // Until the move is complete isHaveObjectHand stays false, and Holding starts no spray from an
  // extinguisher still on its way.
  tween::MoveLocal(Object(), offset, kPickUpSeconds).Eased(ease).OnComplete(*this, [this] {
    StopSpray();
    isHaveObjectHand = true;
    isSelected = false;
    display->On();
  });
}

void FireExitinguisherRaycast::ThrowBox() {
  if (!pickUp) return;
  // It may still be on its way into the hand: unparented, that move would carry it to its hand
  // pose measured from the world's origin.
  tween::Kill(Object());
  Object().SetParent(nullptr);
  Object().SetLocalScale(1);
  display->Off();
  isHaveObjectHand = false;
  PutDown();
}

void FireExitinguisherRaycast::PutDown() {
  // Clearing the flag first lets a repeated call fall through, and CheckOffPopup below needs it
  // false to close the panel.
  if (!std::exchange(pickUp, false)) return;
  // Let go of with the hand button still down, it would else go on spraying its charges away.
  StopSpray();
  PlayerValueManager::Instance()->SetIsHoldBox(false);
  rigidbody_->SetKinematic(false);
  boxCollider_->SetEnabled(true);
  UIControlStateManager::Instance()->ChangeState(UIControlState::free_hand);
  CheckOffPopup();
}

void FireExitinguisherRaycast::CheckOffPopup() {
  if (!pickUp) PopupConditionFireExiting::Instance()->Close();
}

void FireExitinguisherRaycast::Holding(bool pressed) {
  // Letting go is handled before all other checks, so it ends the spray whatever state the
  // extinguisher is in.
  if (!pressed) return StopSpray();
  if (!pickUp) return;
  if (StorgeFire <= 0) return PopupConditionFireExiting::Instance()->OfferRefill(*this);
  if (!isHaveObjectHand || IdentifyObjects::Instance()->objectType == ObjectType::Trash) return;
  fireExiting->Play();
  SoundSpray();
  isChecking = isTriggerParticle = true;
}

void FireExitinguisherRaycast::SoundSpray() { AudioManager::Instance()->PlaySpray(); }

void FireExitinguisherRaycast::StopSpray() {
  // Without this check, a call while nothing is sprayed would stop whatever sound the audio
  // manager is playing.
  if (!isChecking) return;
  isChecking = isTriggerParticle = false;
  fireExiting->Stop();
  if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->StopSound();
}

void FireExitinguisherRaycast::Frame() {
  // Both flags are needed: droplets that linger after StopSpray can still reach Hit, which may set
  // isTriggerParticle again, but isChecking stays false and no charge is lost.
  if (!isChecking || !isTriggerParticle) return;
  timetest += Time::Delta();
  if (timetest >= kSecondsPerCharge) UseCharge();
}

void FireExitinguisherRaycast::UseCharge() {
  // The remainder is kept rather than zeroed: 3.02 seconds leave 0.02 for the next charge.
  // StopSpray does not touch it either, so two bursts of 1.5 seconds cost one charge.
  timetest -= kSecondsPerCharge;
  ++timeCounter;
  SaveFireStorage(StorgeFire - 1);
  if (StorgeFire <= 0) StopSpray();
}

void FireExitinguisherRaycast::Hit(DestroyFire& fire) {
  fire.Dampen();
  // A fire in its 20th second demands 3 charges: with 2 used the spray goes on, with 3 the fire
  // goes out. Charges that missed count as well, since UseCharge does not ask what was hit. Once
  // the fire is out the flag is false, and spraying on is free until the button is pressed again.
  isTriggerParticle = timeCounter < fire.TimeIngredient();
  if (isTriggerParticle) return;
  timeCounter = 0;
  fire.PutOut();
}

void FireExitinguisherRaycast::FullFire() { SaveFireStorage(kFullCharges); }

std::string FireExitinguisherRaycast::StorageKey() const {
  return fmt::format("FireStorage_{}", idSaveData);
}

void FireExitinguisherRaycast::LoadFireStorage() {
  // An extinguisher without a saved value starts full.
  StorgeFire = Preferences().GetInt(StorageKey(), kFullCharges);
  SetImageStorage();
}

void FireExitinguisherRaycast::SetImageStorage() {
  // With 3 charges left, icons 0 to 2 are on and the rest off.
  for (int i = 0; i < std::ssize(imageStorages); ++i) imageStorages[i]->SetActive(i < StorgeFire);
}

void FireExitinguisherRaycast::SaveFireStorage(int value) {
  // The cap keeps the stored number at 7 or below; reading it back afterwards updates the field
  // and the gauge together.
  Preferences().SetInt(StorageKey(), std::min(value, kFullCharges));
  DataManager::Instance()->OnSaveData();
  LoadFireStorage();
}

void NotBurned::Created() { exitinguisherRaycast = GetInParents<FireExitinguisherRaycast>(); }

void NotBurned::Frame() {
  for (const Particle& droplet : exitinguisherRaycast->fireExiting->Particles()) {
    for (const Ref<Collider>& touched :
         Physics::OverlapSphere(droplet.position, kDropletRadius, MaskOf(layers::kZone))) {
      // Returning at the first fire found limits it to one Hit a frame, however many droplets
      // touch.
      if (const auto fire = touched->Get<DestroyFire>()) return exitinguisherRaycast->Hit(*fire);
    }
  }
}

}  // namespace dunholt
