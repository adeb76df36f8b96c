// Tweens: values that move by themselves.
//
//   tween::Scale(panel, kOne, 0.2f).Eased(Ease::OutBack).OnComplete(*this, [this] { Ready(); });
//
// A tween reads its start value when its delay is over, eases OutQuad unless told otherwise, goes
// on while its target is hidden, and dies with its target.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/motion/ease.h"

namespace dunholt {

class SceneObject;
class Tween;
struct TweenState;

namespace tween {
// A delayed call; components say After or AfterReal.
Tween Call(const Tracked& owner, float delay, std::function<void()> call);
}  // namespace tween

enum class LoopType { Restart, Yoyo };
inline constexpr int kForever = -1;

// A handle: copies name the same tween, and every call on a finished or empty one does nothing.
class Tween {
 public:
  // Receives the eased progress, 0 at the start and 1 at the end.
  using Apply = std::function<void(float)>;

  Tween() = default;
  // The general form: `begin` runs once after the delay, to read start values.
  Tween(const Tracked& target, float duration, std::function<Apply()> begin);

  Tween Eased(Ease ease) const;
  Tween Eased(Curve curve) const;
  Tween Delay(float seconds) const;
  Tween Loops(int count, LoopType type = LoopType::Restart) const;
  // On real time, so it plays while the game stands still.
  Tween Unscaled(bool unscaled = true) const;
  // Callbacks never run after their owner's destruction, nor after Kill.
  Tween OnStart(const Tracked& owner, std::function<void()> call) const;
  Tween OnUpdate(const Tracked& owner, std::function<void()> call) const;
  Tween OnLoop(const Tracked& owner, std::function<void()> call) const;
  Tween OnComplete(const Tracked& owner, std::function<void()> call) const;

  // For tween::Sequence: after everything so far, along with the last one appended, or at a time.
  Tween Append(const Tween& next) const;
  Tween Join(const Tween& next) const;
  Tween Insert(float at, const Tween& next) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(std::function<void()> call) const;

  // False once it has completed or was killed.
  bool IsActive() const;
  // Stops where it is, without the completion.
  void Kill() const;
  // Jumps to the end and runs the completion.
  void Complete() const;

 private:
  friend class TweenClip;
  friend Tween tween::Call(const Tracked&, float, std::function<void()>);

  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<TweenState> state_;
};

namespace tween {

// Kills the tweens of a target; for a scene object these are its transform's. Delayed calls have
// an owner but no target, so they are left alone.
void Kill(const Tracked& target);
// Kills every tween and delayed call of the game.
void KillAll();

Tween Sequence(const Tracked& target);
Tween Value(const Tracked& target, float from, float to, float duration,
            std::function<void(float)> set);
// From whatever `get` gives at the start.
Tween Property(const Tracked& target, std::function<float()> get, std::function<void(float)> set,
               float to, float duration);

Tween Move(SceneObject& object, Vec3 to, float duration);
Tween MoveLocal(SceneObject& object, Vec3 to, float duration);
// Moves along one local axis (0 x, 1 y, 2 z) and leaves the others free.
Tween MoveLocalAxis(SceneObject& object, int axis, float to, float duration);
// These turn the shorter way.
Tween Rotate(SceneObject& object, Quat to, float duration);
Tween RotateLocal(SceneObject& object, Quat to, float duration);
// Turns by Euler angles about the object's own axes; they may pass 360.
Tween Spin(SceneObject& object, Vec3 degrees, float duration);
Tween Scale(SceneObject& object, Vec3 to, float duration);
Tween Jump(SceneObject& object, Vec3 to, float height, int jumps, float duration);
Tween JumpLocal(SceneObject& object, Vec3 to, float height, int jumps, float duration);
// Along the Catmull-Rom curve through three points, at an even pace before easing.
Tween Arc(SceneObject& object, Vec3 from, Vec3 via, Vec3 to, float duration);
Tween ArcLocal(SceneObject& object, Vec3 from, Vec3 via, Vec3 to, float duration);
// Swing out by `punch` and settle back: `vibrato` swings a second, reaching `elasticity` of the
// way to the other side.
Tween PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato = 10,
                 float elasticity = 1);
Tween PunchPosition(SceneObject& object, Vec3 punch, float duration, int vibrato = 10,
                    float elasticity = 1);
Tween PunchRotation(SceneObject& object, Vec3 punch, float duration, int vibrato = 10,
                    float elasticity = 1);

// For anything with Alpha and SetAlpha, Fill and SetFill, or GetColor and SetColor.
template <class T>
Tween Fade(T& target, float to, float duration) {
  return Property(
      target, [&target] { return target.Alpha(); }, [&target](float v) { target.SetAlpha(v); }, to,
      duration);
}
template <class T>
Tween Fill(T& target, float to, float duration) {
  return Property(
      target, [&target] { return target.Fill(); }, [&target](float v) { target.SetFill(v); }, to,
      duration);
}
template <class T>
Tween Tint(T& target, Color to, float duration) {
  return Tween(target, duration, [&target, to]() -> Tween::Apply {
    return [&target, to, from = target.GetColor()](float t) { target.SetColor(Lerp(from, to, t)); };
  });
}

}  // namespace tween
}  // namespace dunholt
