// One launch of the engine: the scene tree, the systems, and the order of a frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace dunholt {

// The moments of a frame at which systems work, in order. The hooks of components run between them.
enum class Phase {
  // -- a pending scene change
  Input,       // this frame's touches are read
  Pointer,     // widgets get their presses and releases
  Services,    // the outside world's answers are delivered
  Physics,     // 50 times per game second, each after the PhysicsStep hooks
               // -- Frame hooks
  Routines,    // waits that have ended resume
  Tweens,      // tweens and delayed calls
  Navigation,  // agents move
  Animation,   // clips and particles
               // -- LateFrame hooks
  Cameras,     // blends, billboards
  Layout,      // widgets find their places
  EndOfFrame,  // end-of-frame waits
               // -- destruction
  Output,      // everything is final: sound follows the scene
};

// State that belongs to a launch and is not a scene object. A system is made on first use and ends
// with the world, after every object.
class System : public Tracked {
 public:
  virtual void Run(Phase /*phase*/) {}
};

class World {
 public:
  // There is one at a time.
  World();
  World(const World&) = delete;
  ~World();

  static bool Exists();

  template <class T>
  static T& Use() {
    static Ref<T> system;
    if (!system) system = static_cast<T&>(Current().Adopt(std::make_unique<T>()));
    return *system;
  }

  // Runs one frame, without drawing it.
  void Step(float realSeconds);

  // How far the frame is from the last physics step to the next, 0..1.
  static float PhysicsBlend();

  // These tell every created component on an active object.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  void Quit();

 private:
  static World& Current();
  System& Adopt(std::unique_ptr<System> system);
  void RunPhase(Phase phase);
  void StepPhysics();

  std::vector<std::unique_ptr<System>> systems_;
  float physicsDebt_ = 0;
};

}  // namespace dunholt
