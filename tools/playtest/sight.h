// What the player can tell about the world from where the camera is.
#pragma once

#include <optional>
#include <string_view>

#include "engine/render/camera.h"

namespace dunholt::playtest {

// The active object of that NamePattern that is nearest to the camera. Throws, saying why not.
SceneObject& FindObject(std::string_view name);

// Throws when the scene has none.
Camera& MainCamera();
// Yaw and pitch of a direction, in degrees.
Vec2 AnglesOf(Vec3 direction);
// The shortest turn on each axis.
Vec2 TurnBetween(Vec2 fromAngles, Vec2 toAngles);

// Around the object's own colliders, or else its children's. Empty for a mere place.
Bounds BodyOf(const SceneObject& object);
// The first thing on that ray that stops the aim, or is part of `wanted`.
Ref<SceneObject> FirstSeenOn(const Ray& ray, float distance, const SceneObject& wanted);
// The first thing on it that the player would bump into.
Ref<SceneObject> FirstObstacleOn(const Ray& ray, float distance);
// A point at which the object itself, or failing that a part of it, is in plain view from `eye`.
std::optional<Vec3> VisiblePoint(const SceneObject& object, Vec3 eye);
// The same, or else its middle.
Vec3 AimPoint(const SceneObject& object, Vec3 eye);

}  // namespace dunholt::playtest
