// A world with level ground at y = 0, for the physics and navigation tests. A logged error fails
// the test.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace dunholt {

class Yard : public Tracked {
 public:
  Yard() {
    Log::Written().Subscribe(*this, [](const LogEntry& entry) {
      if (entry.IsError()) ADD_FAILURE() << entry.text;
    });
    Block("Ground", {0, -0.5f, 0}, {120, 1, 80});
  }

  static SceneObject& Block(std::string name, Vec3 center, Vec3 size = kOne) {
    SceneObject& block = Scenes::Root().AddChild(std::move(name), center);
    block.Add<BoxCollider>(size);
    return block;
  }
  static RigidBody& Crate(Vec3 center) {
    return Block("Crate", center, Vec3(0.5f)).Add<RigidBody>();
  }

  void Frame() { world_.Step(1 / 60.f); }
  void Wait(float seconds) {
    for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) Frame();
  }

 private:
  World world_;
};

}  // namespace dunholt
