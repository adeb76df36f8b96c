// The simulation of falling bodies and their joints among fixed obstacles. Internal to this folder.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/proxies.h"

namespace dunholt {

class Joint;

using ColliderPair = std::pair<Ref<Collider>, Ref<Collider>>;

class Dynamics {
 public:
  Dynamics();
  ~Dynamics();

  void PlaceObstacle(const ColliderProxy& proxy);
  void RemoveObstacle(const ColliderProxy& proxy);
  // Takes over the shape, pose and motion in the body's proxy, and wakes it.
  void PlaceBody(RigidBody& body, BodyProxy& proxy);
  void RemoveBody(const BodyProxy& proxy);
  void AddJoint(Joint& joint);
  void RemoveJoint(const Joint& joint);

  struct Outcome {
    // Their proxies hold the new poses.
    std::vector<Ref<RigidBody>> moved;
    std::vector<ColliderPair> newContacts;
  };
  // Costs next to nothing while every body sleeps.
  Outcome Step();

 private:
  class Simulation;

  std::unique_ptr<Simulation> simulation_;
};

}  // namespace dunholt
