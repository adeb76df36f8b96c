/*
 * Walks the player by holding a finger on the joystick and steering it anew each frame. A walk
 * asks its destination for a route, follows the corners one after another, plans again when the
 * target has moved, and steps aside and retries when it gets stuck. It is the push that lets a
 * frame pass, so a loop that waits for movement has to push on each turn. Positions come from the
 * camera, and the last heading is shared with the sidestep and the failure message.
 */
#include "playtest/walking.h"

#include "engine/core/log.h"
#include "engine/nav/nav_surface.h"
#include "engine/ui/joystick.h"
#include "playtest/finger.h"
#include "playtest/sight.h"
#include "playtest/widget_search.h"

namespace dunholt::playtest {
namespace {

constexpr float kEyeHeight = 1.5f;
// How far from a thing one would stand to use it, by preference.
constexpr float kStandOffs[] = {0.9f, 0.5f, 1.5f, 2.2f};
constexpr int kSides = 16;
// The metres of detour that a step further round towards a thing's front is worth.
constexpr float kFrontBonus = 3;
constexpr float kNearEnough = 1.3f;

constexpr float kCornerReach = 0.15f;
constexpr float kSlowWithin = 0.6f;
constexpr float kGentlestPush = 0.3f;
// A leg that gains less than kHeadway in kPatienceFrames is blocked.
constexpr float kHeadway = 0.1f;
constexpr int kPatienceFrames = 45;
constexpr int kMostDetours = 6;
constexpr int kSidestepFrames = 12;
constexpr float kReplanAfterMoving = 0.6f;
constexpr int kLongestWalkFrames = 120 * 60;
constexpr float kSecondsForStick = 1;

using Route = std::vector<Vec3>;

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
float FlatDistance(Vec3 a, Vec3 b) { return glm::length(Flat(a - b)); }
Vec3 Eye() { return MainCamera().Pose().position; }
Vec3 Feet() { return Eye() - kUp * kEyeHeight; }

bool CanPushStick() {
  const Ref<Joystick> stick = Joystick::Current();
  // A press at the stick's middle has to land on the stick itself, or else something lies over it.
  return stick && Ui::PressTargetAt(stick->ScreenPointAt({0, 0})) == stick->Object();
}

class Thumb {
 public:
  // finger_ is declared before stick_, so Middle has already waited for the stick when stick_
  // looks it up.
  explicit Thumb(Playthrough& run) : finger_(run, Middle(run)), stick_(Joystick::Current()) {}

  // For one frame.
  void Push(Vec2 direction) {
    finger_.MoveTo(IsOnStick() ? stick_->ScreenPointAt(direction) : finger_.Position());
  }
  void PushTowards(Vec3 worldDirection) {
    const float yaw = AnglesOf(MainCamera().Pose().rotation * kForward).x;
    // Turning by minus the camera's yaw gives right and forward as the camera sees them: at yaw
    // 90, world +x becomes straight forward.
    const Vec3 local = FromYaw(-yaw) * worldDirection;
    Push({local.x, local.z});
  }
  bool IsOnStick() const { return stick_ && stick_->TouchId() >= 0; }
  void Lift() { finger_.Lift(); }

 private:
  static Vec2 Middle(Playthrough& run) {
    if (run.WaitUntil(CanPushStick, kSecondsForStick)) {
      return Joystick::Current()->ScreenPointAt({0, 0});
    }
    if (!Joystick::Current()) Fail("no joystick is shown");
    Fail("{}", WhyNotReady(Joystick::Current()->Object().Path()));
  }

  Finger finger_;
  Ref<Joystick> stick_;
};

// Straight ahead where the mesh does not help.
Route RouteToPlace(Vec3 place) {
  const NavPath path = Nav::FindPath(Feet(), {place.x, Feet().y, place.z});
  if (path.corners.empty()) return {place};
  // The first corner is where the player stands. After an incomplete path the place itself is
  // added, so the last leg heads straight for it.
  Route route(path.corners.begin() + 1, path.corners.end());
  if (!path.complete || route.empty()) route.push_back(place);
  return route;
}

Vec3 StandPoint(const Bounds& body, Vec3 side, float standOff) {
  // Goes out past the box, then clamps back to its edge: where the box reaches 1 m to that side, a
  // stand-off of 0.9 ends 1.9 m from the middle.
  const Vec3 outside = body.Center() + side * glm::length(body.Size());
  const Vec3 point = glm::clamp(outside, body.min, body.max) + side * standOff;
  return {point.x, Feet().y, point.z};
}

Route RouteToThing(const SceneObject& thing, const Bounds& body) {
  for (const float standOff : kStandOffs) {
    Route best;
    float bestCost = 0;
    for (int i = 0; i < kSides; ++i) {
      const Vec3 side = FromYaw(thing.Euler().y + 360.f * i / kSides) * kForward;
      const Vec3 stand = StandPoint(body, side, standOff);
      const NavPath path = Nav::FindPath(Feet(), stand);
      if (!path.complete || FlatDistance(path.corners.back(), stand) > kCornerReach) continue;
      // A 10 m path to the front costs 10 - 3 = 7 and a 5 m path to the back 5 + 3 = 8, so the
      // front wins.
      const float cost = path.Length() - kFrontBonus * glm::dot(side, thing.Forward());
      if (!best.empty() && cost >= bestCost) continue;
      // Left until last because it may cast 45 rays.
      if (!VisiblePoint(thing, stand + kUp * kEyeHeight)) continue;
      best = path.corners;
      bestCost = cost;
    }
    if (best.size() > 1) best.erase(best.begin());
    if (!best.empty()) return best;
  }
  // No side is both reachable and in view, so head for the one nearest the camera and leave it to
  // Walk to get round what is in the way.
  return RouteToPlace(StandPoint(body, Normalized(Flat(Eye() - body.Center())), kStandOffs[0]));
}

struct Destination {
  std::function<Vec3()> position;
  std::function<Route()> route;
  // Whether a walk that cannot be finished has done its job anyway.
  std::function<bool()> isNear;
};

class Walk {
 public:
  Walk(Playthrough& run, Destination destination) : run_(run), to_(std::move(destination)) {}

  void Run() {
    for (int detours = 0;;) {
      Thumb thumb(run_);
      Outcome outcome = Follow(thumb);
      while (outcome == Outcome::TargetMoved && !to_.isNear()) outcome = Follow(thumb);
      const bool done = outcome == Outcome::Arrived || to_.isNear();
      // Six sidesteps are allowed in the whole walk; the count does not start again after
      // progress. Planning again for a moved target does not add to it.
      if (!done && ++detours > kMostDetours) FailBlocked();
      if (!done) Sidestep(thumb, detours);
      thumb.Lift();
      if (done) return;
    }
  }

 private:
  enum class Outcome { Arrived, TargetMoved, Blocked };

  Outcome Follow(Thumb& thumb) {
    const Vec3 plannedFor = to_.position();
    const Route route = to_.route();
    for (const Vec3& corner : route) {
      float nearest = FlatDistance(Eye(), corner);
      int patience = kPatienceFrames;
      for (float distance; (distance = FlatDistance(Eye(), corner)) > kCornerReach;) {
        // Gains add up against `nearest` until they exceed 0.1 m, and only then is the patience
        // refilled, so jitter on the spot still ends as blocked.
        if (distance < nearest - kHeadway) {
          nearest = distance;
          patience = kPatienceFrames;
        }
        heading_ = Normalized(Flat(corner - Eye()));
        if (--patience < 0 || !thumb.IsOnStick()) return Outcome::Blocked;
        if (++frames_ > kLongestWalkFrames) Fail("still not there after two minutes of walking");
        // Slows down near a corner so as not to overshoot it: at 0.3 m the push is 0.5, and below
        // 0.18 m it stays at 0.3.
        thumb.PushTowards(heading_ * std::clamp(distance / kSlowWithin, kGentlestPush, 1.f));
        if (FlatDistance(to_.position(), plannedFor) > kReplanAfterMoving) {
          return Outcome::TargetMoved;
        }
      }
    }
    return Outcome::Arrived;
  }

  // To the left and the right in turn, further each time.
  void Sidestep(Thumb& thumb, int detour) {
    // 100 degrees rather than 90 also leads a little back from the obstacle. The first detour
    // lasts 12 frames, and the second goes the other way for 24.
    const Vec3 aside = FromYaw(detour % 2 ? 100 : -100) * heading_;
    for (int frame = 0; frame < kSidestepFrames * detour; ++frame) thumb.PushTowards(aside);
  }

  [[noreturn]] void FailBlocked() const {
    const Vec3 feet = Feet();
    const Ref<SceneObject> obstacle = FirstObstacleOn({feet + kUp * 0.5f, heading_}, 1.5f);
    Fail("stuck at x {:.1f}, z {:.1f}, {:.1f} m short: {}", feet.x, feet.z,
         FlatDistance(feet, to_.position()),
         obstacle ? obstacle->Path() + " is in the way"
                  : "the joystick moves the player no further");
  }

  Playthrough& run_;
  Destination to_;
  Vec3 heading_ = kForward;
  int frames_ = 0;
};

Destination PlaceAt(std::function<Vec3()> position) {
  return {position, [position] { return RouteToPlace(position()); },
          [position] { return FlatDistance(Eye(), position()) < kSlowWithin; }};
}

}  // namespace

void PushStick(Playthrough& run, Vec2 direction, double seconds) {
  Thumb thumb(run);
  for (int frame = 0; frame < FramesIn(seconds); ++frame) thumb.Push(direction);
  thumb.Lift();
}

void WalkTo(Playthrough& run, Vec3 place) {
  Walk(run, PlaceAt([place] { return place; })).Run();
}

void WalkTo(Playthrough& run, SceneObject& object) {
  // Looks at the object anew on each use, since it may vanish during the walk. The name is copied
  // for the message that says so.
  const auto target = [kept = Ref(object), name = object.name]() -> SceneObject& {
    if (!kept || !kept->IsActive()) Fail("{} disappeared on the way", name);
    return *kept;
  };
  const auto position = [target] { return target().Position(); };
  if (BodyOf(object).IsEmpty()) return Walk(run, PlaceAt(position)).Run();

  const auto route = [target] { return RouteToThing(target(), BodyOf(target())); };
  const auto isNear = [target] {
    const Bounds body = BodyOf(target());
    return FlatDistance(Eye(), glm::clamp(Eye(), body.min, body.max)) < kNearEnough &&
           VisiblePoint(target(), Eye());
  };
  Walk(run, {position, route, isNear}).Run();
}

}  // namespace dunholt::playtest
