#include "staff/actor.h"

#include "engine/core/random.h"
#include "engine/motion/animator.h"
#include "engine/nav/nav_agent.h"
#include "framework/object_display_loader.h"
#include "framework/utils/transform_extension.h"

namespace dunholt {
namespace {

constexpr float kLookSeconds = 0.2f;
constexpr float kTurnSeconds = 0.25f;
constexpr float kEndOfPath = 0.3f;
// A path that ends short of its target (a point behind scenery) would else hold him there for ever.
constexpr float kPatienceSeconds = 2;
constexpr int kHighestPriority = 30;
constexpr int kPastLowestPriority = 60;

}  // namespace

void Walker::Created() {
  agent->avoidancePriority = Random::Range(kHighestPriority, kPastLowestPriority);
  Get<ObjectDisplayLoader>()->OnDisplayLoaded.Subscribe(*this, [this](SceneObject& model) {
    animator = model.GetInChildren<Animator>();
    DisplayLoaded(model);
  });
}

void Walker::SetTarget(Ref<SceneObject> target, Action action, float distance, Blocked blocked) {
  walk.Stop();
  tween::Kill(Object());
  _target = target;
  agent->SetEnabled(true);
  const RoutineHandle started = StartRoutine(Approach(std::move(action), distance, blocked));
  // An action that has run at once may have begun a walk of its own.
  if (started.IsRunning()) walk = started;
}

Routine Walker::Approach(Action action, float distance, Blocked blocked) {
  float stoodFor = 0;
  // A target that is destroyed or gone back to its pool would else be followed for ever.
  while (_target && _target->IsActive() &&
         CalculateDistanceXZ(Object(), _target->Position()) > distance) {
    if (blocked == Blocked::Arrive && stoodFor >= kPatienceSeconds) break;
    agent->SetDestination(_target->Position() * Vec3{1, 0, 1});
    co_await Seconds(kLookSeconds);
    stoodFor = agent->RemainingDistance() < kEndOfPath ? stoodFor + kLookSeconds : 0;
  }
  if (arrivalDelay > 0) co_await Seconds(arrivalDelay);
  if (action) action();
}

void Walker::CancelWalk() {
  walk.Stop();
  agent->ResetPath();
}

void Walker::SetSpeed(float speed) { agent->speed = speed; }

void Walker::Face(Vec3 forward) {
  agent->ResetPath();
  tween::Kill(Object());
  const Vec3 level = Normalized(forward * Vec3{1, 0, 1});
  if (level != kZero) tween::Rotate(Object(), LookRotation(level), kTurnSeconds);
}

void Walker::FireTrigger(std::string_view trigger) {
  if (animator) animator->SetTrigger(trigger);
}

}  // namespace dunholt
