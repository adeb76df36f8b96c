// Shortcuts for moving scene objects: arcs, press feedback, resets and ground distances.
#pragma once

#include <functional>

#include "engine/motion/tween.h"
#include "engine/scene/scene_object.h"

namespace dunholt {
inline namespace TransformExtension {

// An arc whose middle is raised by `height`, in the world and from the present local position.
// Chain OnComplete for what follows.
Tween TweenFill(SceneObject& object, Vec3 startPos, Vec3 endPos, float duration, float height,
                const Curve& easing);
Tween TweenLocalFill(SceneObject& object, Vec3 endPos, float duration, float height,
                     const Curve& easing);
// To the parent's origin over an apex at local height `height`. It calls 0.1 s after landing.
void TweenPutIn(SceneObject& object, float duration, float height, const Curve& easing,
                const Tracked& owner, std::function<void()> onComplete);

void EnterClickButton(SceneObject& button, float target, float duration, Ease easing);
void ExitClickButton(SceneObject& button, float duration, Ease easing);

void ResetLocal(SceneObject& object, bool position = true, bool rotation = true, bool scale = true);
// The SQUARE of the distance on the ground.
float CalculateDistanceXZ(const SceneObject& object, Vec3 point);

}  // namespace TransformExtension

namespace Vector3Extension {

// Whether the squared distance is at most epsilon.
inline bool Compare(Vec3 a, Vec3 b, float epsilon) { return SquaredDistance(a, b) <= epsilon; }
inline bool InsideCircle(Vec3 v, Vec3 center, float radius) {
  return Compare(v, center, radius * radius);
}

enum class Rounding { ToEven, AwayFromZero };
Vec3 Round(Vec3 vector, int digit, Rounding rounding = Rounding::ToEven);
Vec2 Round(Vec2 vector, int digit, Rounding rounding = Rounding::ToEven);

}  // namespace Vector3Extension
}  // namespace dunholt
