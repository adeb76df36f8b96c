// Components that follow one finger, or turn a drag into a point of the world.
#pragma once

#include <optional>

#include "engine/input/input.h"
#include "framework/singleton.h"

namespace dunholt {

class Camera;

// Follows the first finger that goes down, and keeps quiet about it while it is over a widget.
class FingerTracker {
 public:
  Event<const Touch&> onFingerDown;
  Event<const Touch&> onFingerUpdate;
  Event<const Touch&> onFingerUp;

 protected:
  void Track(bool reportsLiftOverWidget);

  std::optional<int> curFinger;
};

class GameInput : public SingletonNormal<GameInput>, public FingerTracker {
  void Frame() override { Track(true); }
  void Hidden() override { curFinger.reset(); }
};

class GameInputUI : public Component, public FingerTracker {
  void Frame() override { Track(false); }
  void Hidden() override { curFinger.reset(); }
};

namespace InputHelper {
// Where an InputTranslatePhysics would be under the finger.
inline Event<Vec3> OnTranslate;
}  // namespace InputHelper

// Tells where its object would be under the fingers. A listener moves it there, and the translator
// then spreads that movement over time.
class DragTranslator : public Component {
 public:
  float sensitivity = 1;
  // Below 0 the movement is not damped.
  float damping = -1;
  // 0..1: how long it glides on after the last finger has lifted.
  float inertia = 0;

 protected:
  virtual void Translate(Vec2 screenDelta) = 0;
  Vec3 PointUnder(Vec2 screenDelta) const;
  // Once per frame, and then whenever the movement is to be applied.
  void GatherFingers();
  void Advance();

 private:
  void Created() override;

  Ref<Camera> _camera;
  Vec3 remainingTranslation = kZero;
  Vec2 dragged{0, 0};
  int fingers = 0;
};

class InputTranslate : public DragTranslator {
 public:
  Event<Vec3> OnTranslate;

 private:
  void Translate(Vec2 screenDelta) override { OnTranslate.Raise(PointUnder(screenDelta)); }
  void Frame() override;
};

class InputTranslatePhysics : public DragTranslator {
  void Translate(Vec2 screenDelta) override;
  void Frame() override { GatherFingers(); }
  void PhysicsStep() override { Advance(); }
};

}  // namespace dunholt
