// Mirrors the scene's colliders and bodies, and runs the physics step. Components only note what
// changed; the notes are worked off before each query and step, so cost follows what moves.
// Internal to this folder.
#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/collider_tree.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"

namespace dunholt {

class CharacterBody;

class PhysicsWorld final : public System {
 public:
  static PhysicsWorld& Get() { return World::Use<PhysicsWorld>(); }

  void Run(Phase phase) override;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void NoteChanged(Collider& collider);

  void Add(RigidBody& body);
  void Remove(RigidBody& body);
  void NoteMoved(RigidBody& body) { movedBodies_.emplace_back(body); }
  void NoteKinematicChanged(RigidBody& body);
  // Wakes the body and hands its proxy's state to the next step.
  void Stir(RigidBody& body);
  Ref<RigidBody> BodyAbove(SceneObject& object) const;
  void IgnoreCollision(RigidBody& a, RigidBody& b);

  void Add(CharacterBody& character);
  void Remove(CharacterBody& character);
  void NoteContact(Collider& a, Collider& b) { contacts_.emplace_back(a, b); }

  // Candidates in order of showing. The list is good until the next query.
  const std::vector<ColliderProxy*>& Near(const Bounds& bounds, Triggers triggers);
  const std::vector<ColliderProxy*>& Along(Vec3 from, Vec3 to, Triggers triggers);

  Dynamics dynamics;
  // For each layer, those that it passes through.
  std::array<LayerMask, 32> ignoredLayers{};

 private:
  ColliderTree& TreeOf(const ColliderProxy& proxy) { return proxy.trigger ? triggers_ : solids_; }
  const std::vector<ColliderProxy*>& SortFound();
  void NoteCollidersUnder(SceneObject& object);
  void Refresh();
  void Refresh(ColliderProxy& proxy);
  void AdoptTeleport(RigidBody& body);

  void Step();
  void UpdateSimulation();
  void Simulate(ColliderProxy& proxy);
  void SimulateAsPart(ColliderProxy& proxy, RigidBody& body);
  void LeaveBody(ColliderProxy& proxy);
  void StopBeingObstacle(ColliderProxy& proxy);
  void WakeAround(const Bounds& bounds, int layer);
  void UpdateTriggers();
  void Present();
  void Present(RigidBody& body, const BodyPose& pose);

  std::uint64_t lastSerial_ = 0;
  // These two are only looked up, never walked.
  std::unordered_map<std::uint64_t, std::unique_ptr<ColliderProxy>> proxies_;
  std::unordered_map<const SceneObject*, RigidBody*> bodies_;
  std::vector<Ref<CharacterBody>> characters_;
  ColliderTree solids_;
  ColliderTree triggers_;
  std::vector<ColliderProxy*> found_;

  std::vector<Ref<Collider>> stale_;
  std::vector<Ref<Collider>> toSimulate_;
  std::vector<Ref<Collider>> toTrigger_;
  std::vector<Ref<RigidBody>> movedBodies_;
  std::vector<Ref<RigidBody>> stirredBodies_;
  std::vector<Ref<RigidBody>> blendedBodies_;
  std::vector<std::pair<Bounds, int>> vacated_;
  std::vector<ColliderPair> contacts_;
};

}  // namespace dunholt
