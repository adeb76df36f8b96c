// A fire extinguisher: picking it up, spraying, its saved charges, and the spray that hits a fire.
#pragma once

#include "player/aim/item_raycast.h"

namespace dunholt {

class DestroyFire;
class ParticleEmitter;
class RigidBody;

class FireExitinguisherRaycast : public ItemRaycast {
 public:
  static constexpr int kFullCharges = 7;

  FireExitinguisherRaycast() : ItemRaycast(ObjectType::FireExitinguisher) {}

  // The number of its preference key.
  int idSaveData = 0;
  // The hand button's number that picks it up.
  int id = 0;
  Ref<ParticleEmitter> fireExiting;
  // The gauge, and its icon for each charge.
  Ref<SceneObject> display;
  std::vector<Ref<SceneObject>> imageStorages;
  // Its local pose in the hand.
  Vec3 offset{0.255f, 0.079f, -0.261f};
  Vec3 rotationOffset{-5.714f, 146.527f, 2.678f};
  Ease ease = Ease::OutQuad;

  int Charges() const { return StorgeFire; }

  void OnEnter() override;
  void OnExit() override;
  void Selected(int k) override;
  void SelectedFirst() { isSelected = pickUp = true; }
  // Moves it to its pose in the hand.
  void SelectFireExiting();
  void ThrowBox();
  // Once the placement panel has set its pose.
  void PutDown();
  void FullFire();
  // Once it is no longer held, the offer of charges for it goes.
  void CheckOffPopup();
  // Its spray has reached the fire.
  void Hit(DestroyFire& fire);

 private:
  void Created() override;
  void Shown() override;
  void Hidden() override { StopSpray(); }
  void Frame() override;

  void Holding(bool pressed);
  // The hand button was let go of.
  void Repleasing() { StopSpray(); }
  void SoundSpray();
  void StopSpray();
  void UseCharge();
  std::string StorageKey() const;
  void LoadFireStorage();
  void SaveFireStorage(int value);
  // One icon for each charge left.
  void SetImageStorage();

  int StorgeFire = 0;
  // Charges used since the scene began, or since the last fire was put out.
  int timeCounter = 0;
  // Seconds of spray towards the next charge.
  float timetest = 0;
  // The spray is running, and it costs charges.
  bool isChecking = false;
  bool isTriggerParticle = false;
  // It is held, and it has arrived in the hand.
  bool pickUp = false;
  bool isHaveObjectHand = false;
  Ref<Collider> boxCollider_;
  Ref<RigidBody> rigidbody_;
};

// Beside the spray's emitter: finds the fire that a particle touches.
class NotBurned : public Component {
 private:
  void Created() override;
  void Frame() override;

  Ref<FireExitinguisherRaycast> exitinguisherRaycast;
};

}  // namespace dunholt
