// The litter that customers and shoplifters drop: one piece, and the restoring of the saved ones.
#pragma once

#include "player/aim/item_raycast.h"

namespace dunholt {

class ParticleEmitter;
class RigidBody;

class GarbageRaycast : public ItemRaycast {
 public:
  static constexpr const char* kPool = "Garbage";
  // The templates are "garbage_001" to "garbage_009".
  static constexpr int kKinds = 9;

  GarbageRaycast() : ItemRaycast(ObjectType::Garage) {}

  // The key of its record.
  int ID = 0;
  // Claimed by the player's hand, a broom or the cleaner. Nobody else may take it.
  bool pickUp = false;
  // Where the cleaner stands.
  Ref<SceneObject> posCleaner;
  Ref<ParticleEmitter> dust;

  // A piece of a random kind, neither saved nor listed.
  static GarbageRaycast& Spawn(Vec3 position);
  // A new piece that tumbles away from there, saved and listed.
  static void Drop(Vec3 position, SceneObject& parent);

  void OnEnter() override;
  void OnExit() override;
  // Picks it up.
  void Selected(int k) override;

  // The cleaner claims it, so that the hand, a broom and the idle count leave it alone.
  void CleanerPickUp() { pickUp = true; }
  // Lets it lie free again.
  void ResetPhysics();
  void AddForce(Vec3 impulse);
  void RaiseDust();
  void SaveData();
  void DeleteData();
  // Deletes its record and returns it to the pool.
  void Discard();

 private:
  void Created() override;
  void Collided(Collider&) override { SaveData(); }
  void SoundPickUp();

  Ref<RigidBody> rigidbody_;
  Ref<Collider> collider_;
};

// Each piece that is made shows one of these.
class ModelsGarbage : public Component {
 public:
  std::vector<Ref<SceneObject>> models;

  void ActiveModels();

 private:
  void Created() override { ActiveModels(); }
};

class GarbageManager : public Component {
 public:
  void LoadAllGarbage();

 private:
  void Started() override { LoadAllGarbage(); }
};

// Makes a smoking customer something to aim at.
class DetecSmoking : public ItemRaycast {
 public:
  DetecSmoking() : ItemRaycast(ObjectType::Npc_Smooking) {}
};

}  // namespace dunholt
