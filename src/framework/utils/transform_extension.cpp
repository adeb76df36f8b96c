/*
 * Moves, scales and resets scene objects and rounds vectors. The movers hand a start, a middle and
 * an end point to an arc tween, and the button effects share one scale tween.
 */
#include "framework/utils/transform_extension.h"

#include <cmath>

namespace dunholt {
namespace {

constexpr float kSettleSeconds = 0.1f;

// Height is added to the midpoint: from (0, 0, 0) to (4, 2, 0) with height 3 gives (2, 4, 0).
Vec3 Apex(Vec3 from, Vec3 to, float height) { return (from + to) * 0.5f + kUp * height; }

}  // namespace

inline namespace TransformExtension {

Tween TweenFill(SceneObject& object, Vec3 startPos, Vec3 endPos, float duration, float height,
                const Curve& easing) {
  return tween::Arc(object, startPos, Apex(startPos, endPos, height), endPos, duration)
      .Eased(easing);
}

Tween TweenLocalFill(SceneObject& object, Vec3 endPos, float duration, float height,
                     const Curve& easing) {
  const Vec3 from = object.LocalPosition();
  return tween::ArcLocal(object, from, Apex(from, endPos, height), endPos, duration).Eased(easing);
}

void TweenPutIn(SceneObject& object, float duration, float height, const Curve& easing,
                const Tracked& owner, std::function<void()> onComplete) {
  // The object travels to its parent's origin. Here height is the middle point's own local y, not
  // an addition to the midpoint as in Apex.
  const Vec3 from = object.LocalPosition();
  tween::ArcLocal(object, from, {from.x / 2, height, from.z / 2}, kZero, duration)
      .Eased(easing)
      .OnComplete(owner, [&owner, onComplete = std::move(onComplete)] {
        // The callback waits a further 0.1 second after the arc ends, in unscaled time.
        tween::Call(owner, kSettleSeconds, onComplete).Unscaled();
      });
}

void EnterClickButton(SceneObject& button, float target, float duration, Ease easing) {
  // A running tween is ended first, so that a quick press and release do not both drive the scale.
  tween::Kill(button);
  tween::Scale(button, Vec3(target), duration).Eased(easing).Unscaled();
}

void ExitClickButton(SceneObject& button, float duration, Ease easing) {
  EnterClickButton(button, 1, duration, easing);
}

void ResetLocal(SceneObject& object, bool position, bool rotation, bool scale) {
  if (position) object.SetLocalPosition(kZero);
  if (rotation) object.SetLocalRotation(kNoRotation);
  if (scale) object.SetLocalScale(kOne);
}

float CalculateDistanceXZ(const SceneObject& object, Vec3 point) {
  const Vec3 offset = object.Position() - point;
  // This is the squared distance: offsets of 3 and 4 give 25, so compare it with a squared limit.
  return offset.x * offset.x + offset.z * offset.z;
}

}  // namespace TransformExtension

namespace Vector3Extension {

Vec3 Round(Vec3 vector, int digit, Rounding rounding) {
  const double scale = std::pow(10.0, digit);
  for (int axis = 0; axis < 3; ++axis) {
    const double scaled = vector[axis] * scale;
    // With one digit, 0.25 scales to 2.5: ToEven gives 0.2, the other mode 0.3. A negative digit
    // rounds to tens or more.
    const double whole = rounding == Rounding::ToEven ? std::nearbyint(scaled) : std::round(scaled);
    vector[axis] = static_cast<float>(whole / scale);
  }
  return vector;
}

Vec2 Round(Vec2 vector, int digit, Rounding rounding) {
  return Vec2(Round(Vec3(vector, 0), digit, rounding));
}

}  // namespace Vector3Extension
}  // namespace dunholt
