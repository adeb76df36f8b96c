/*
 * Finds scene objects by name and judges by ray casts whether, and at which point, they can be
 * seen. The box around an object's colliders comes first, points spread through it serve as ray
 * targets, and a point counts when the first thing on its ray is the object or a part of it.
 * Nothing is kept between calls, so an answer holds only for the scene as it stands at that
 * moment.
 */
#include "playtest/sight.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/ui/widget.h"
#include "framework/layers.h"
#include "playtest/name_pattern.h"

namespace dunholt::playtest {
namespace {

bool StopsAim(const SceneObject& object) { return MaskOf(object.layer) & layers::kAimMask; }

// A trigger that cannot be aimed at is a zone to walk through.
bool IsThing(const Collider& collider) {
  return collider.IsShown() && (!collider.IsTrigger() || StopsAim(collider.Object()));
}

[[noreturn]] void FailToFind(std::string_view name, const NamePattern& pattern) {
  const std::vector<Ref<SceneObject>> matches = AllMatches(pattern);
  // Tested first: with an ordinal above 1 there may be matches, just too few, and the later
  // messages would mislead.
  if (pattern.Ordinal() > 1) Fail("too few active objects for \"{}\"", name);
  if (!matches.empty() && !matches[0]->IsActive()) Fail("{}", WhyInactive(*matches[0]));
  if (!matches.empty()) Fail("{} is a widget, not an object", matches[0]->Path());
  std::vector<std::string> known;
  for (const Ref<SceneObject>& object : AllMatches(NamePattern("*"))) {
    if (object->IsActive() && !object->Get<Widget>()) known.push_back(object->name);
  }
  Fail("no object is named \"{}\"{}", name, pattern.Suggest(std::move(known)));
}

// Points spread through a box, from its middle outwards.
std::vector<Vec3> PointsIn(const Bounds& box) {
  static constexpr float kShares[] = {0, 0.2f, -0.2f, 0.4f, -0.4f};
  std::vector<Vec3> points;
  for (const float z : {0.f, 0.35f, -0.35f}) {
    for (const float x : {0.f, 0.35f, -0.35f}) {
      // Height varies fastest, so the middle column comes first. In a box 2 m high its points lie
      // 0, 0.4 and 0.8 m from the middle.
      for (const float y : kShares) points.push_back(box.Center() + box.Size() * Vec3(x, y, z));
    }
  }
  return points;
}

}  // namespace

SceneObject& FindObject(std::string_view name) {
  const NamePattern pattern(name);
  std::vector<Ref<SceneObject>> matches = AllMatches(pattern);
  std::erase_if(matches, [](const Ref<SceneObject>& object) {
    return !object->IsActive() || object->Get<Widget>();
  });
  // Narrowed only after the filter, so that inactive objects and widgets are out of the choice.
  matches = pattern.Narrow(std::move(matches));
  if (matches.empty()) FailToFind(name, pattern);
  const Vec3 eye = MainCamera().Pose().position;
  return *std::ranges::min(matches, {}, [eye](const Ref<SceneObject>& object) {
    return SquaredDistance(object->Position(), eye);
  });
}

Camera& MainCamera() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) Fail("the scene has no camera");
  return *camera;
}

Vec2 AnglesOf(Vec3 direction) {
  return glm::degrees(Vec2(std::atan2(direction.x, direction.z),
                           std::atan2(-direction.y, std::hypot(direction.x, direction.z))));
}

Vec2 TurnBetween(Vec2 fromAngles, Vec2 toAngles) {
  // From 350 to 10 degrees, the difference of -340 becomes a turn of 20. Pitch does not wrap.
  return {std::remainder(toAngles.x - fromAngles.x, 360.f), toAngles.y - fromAngles.y};
}

Bounds BodyOf(const SceneObject& object) {
  Bounds own, parts;
  for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>()) {
    if (!IsThing(*collider)) continue;
    (&collider->Object() == &object ? own : parts).Include(collider->WorldBounds());
  }
  return own.IsEmpty() ? parts : own;
}

Ref<SceneObject> FirstSeenOn(const Ray& ray, float distance, const SceneObject& wanted) {
  for (const RayHit& hit : Physics::RaycastAll(ray, distance)) {
    // Parts of `wanted` count even on layers that the aim passes through; other objects count only
    // if they stop it.
    if (hit.object->IsUnder(wanted) ? IsThing(*hit.collider) : StopsAim(*hit.object))
      return hit.object;
  }
  return nullptr;
}

Ref<SceneObject> FirstObstacleOn(const Ray& ray, float distance) {
  const LayerMask others = ~MaskOf(layers::kPlayer);
  const std::optional<RayHit> hit = Physics::Raycast(ray, distance, others, Triggers::Ignore);
  return hit ? hit->object : nullptr;
}

std::optional<Vec3> VisiblePoint(const SceneObject& object, Vec3 eye) {
  const Bounds body = BodyOf(object);
  if (body.IsEmpty()) return std::nullopt;
  // Adds the whole diagonal to the distance of the middle, so the ray gets right through the box
  // from wherever it starts.
  const float farSide = glm::distance(eye, body.Center()) + glm::length(body.Size());
  std::optional<Vec3> onPart;
  for (const Vec3 point : PointsIn(body)) {
    const Ref<SceneObject> seen = FirstSeenOn({eye, Normalized(point - eye)}, farSide, object);
    if (seen.Pointer() == &object) return point;
    // Kept as second best, while the remaining points may still show the object itself.
    if (seen && seen->IsUnder(object) && !onPart) onPart = point;
  }
  return onPart;
}

Vec3 AimPoint(const SceneObject& object, Vec3 eye) {
  if (const std::optional<Vec3> point = VisiblePoint(object, eye)) return *point;
  // Unlike BodyOf, this takes in hidden colliders and walk-through zones, so that a mere zone has
  // a middle too.
  Bounds all;
  for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>()) {
    all.Include(collider->WorldBounds());
  }
  return all.IsEmpty() ? object.Position() : all.Center();
}

}  // namespace dunholt::playtest
