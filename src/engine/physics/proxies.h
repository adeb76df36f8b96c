// What the physics world keeps about each collider and body. Internal to this folder.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/solid.h"

struct btDbvtNode;

namespace dunholt {

struct ColliderProxy {
  // One side of a trigger overlap, with those who were told that it began.
  struct Overlap {
    ColliderProxy* other;
    std::vector<Ref<Component>> told;
  };

  Collider& collider;
  // Rises with every showing. Whatever has an order is sorted by it, never by address.
  std::uint64_t serial;

  // As of the last refresh.
  Solid solid;
  Bounds extent;
  bool trigger = false;
  Ref<RigidBody> body;
  btDbvtNode* leaf = nullptr;

  // As the simulation knows it: a part of a falling body, an obstacle, or neither.
  Ref<RigidBody> partOf;
  Solid shapeInBody;
  Bounds obstacleExtent;

  std::vector<Overlap> overlaps;
  bool isCharacter = false;
  bool stale = false;
  bool awaitsSimulation = false;
  bool awaitsTriggers = false;

  int Layer() const { return collider.Object().layer; }
};

struct BodyPose {
  Vec3 position = kZero;
  Quat rotation = kNoRotation;
};

struct BodyProxy {
  std::uint64_t serial = 0;
  std::vector<ColliderProxy*> parts;
  std::vector<Ref<RigidBody>> ignored;

  BodyPose pose;
  BodyPose previous;
  BodyPose presented;  // what the transform was last given
  Vec3 velocity = kZero;
  Vec3 angularVelocity = kZero;
  bool sleeping = false;

  bool reshaped = false;
  bool awaitsSimulation = false;
};

}  // namespace dunholt
