/*
 * Takes each dove through pecking, fleeing, waiting hidden and flying home. Three flags hold the
 * phase, and each phase ends by clearing its own flag and setting the next, or by starting to peck
 * again. The flock's trigger scares all its doves together, a dove's own trigger scares that one
 * alone, and the flock's record of the player's leaving holds back the return.
 */
#include "staff/ambience/doves.h"

#include "engine/core/time.h"
#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "framework/layers.h"

namespace dunholt {
namespace {

constexpr float kShortestPeck = 3;
constexpr float kLongestPeck = 3.5f;
constexpr float kFlightLength = 10;
// Sideways, for each unit upwards.
constexpr float kFlightSpread = 3;
constexpr float kGoneWithin = 0.1f;
constexpr float kHomeWithin = 0.01f;

bool IsPlayer(const Collider& collider) { return collider.Object().tag == tags::kPlayer; }

}  // namespace

void DoveController::Scare() {
  // One that is away stays away: scared again there, it would flee a second time while its
  // countdown brought it home, and hang between the two for good.
  if (startCounter) return;
  isTriggerPlayer = true;
  // Scared on its way home, it would likewise be pulled both ways at once.
  backToInternal = false;
  // A routine left running would set "Eat" or "Idle" in the middle of the flight.
  pecking_.Stop();
  // Makes the next Flee choose a fresh target from wherever the dove is now.
  targetPosition.reset();
}

void DoveController::Created() {
  animator_ = Get<Animator>();
  flock_ = GetInParents<DoveList>();
  intinalPosition = Object().Position();
  initialRotation = Object().Rotation();
}

void DoveController::Started() { pecking_ = StartRoutine(Peck()); }

void DoveController::Frame() {
  if (isTriggerPlayer) Flee();
  if (startCounter) WaitOutOfSight();
  if (backToInternal) FlyHome();
}

void DoveController::TriggerEntered(Collider& other) {
  if (IsPlayer(other)) Scare();
}

Routine DoveController::Peck() {
  // Drawn once for each run of the routine and used for both waits, so a full round takes 6 to 7
  // seconds.
  const float second = chance.Range(kShortestPeck, kLongestPeck);
  while (!isTriggerPlayer) {
    co_await Seconds(second);
    animator_->SetTrigger("Eat");
    co_await Seconds(second);
    animator_->SetTrigger("Idle");
  }
}

void DoveController::Flee() {
  if (!targetPosition) {
    const Vec3 away{chance.Range(-kFlightSpread, kFlightSpread), 1,
                    chance.Range(-kFlightSpread, kFlightSpread)};
    // Normalizing keeps the flight 10 units long whatever the draw: (3, 1, 0) becomes about (9.5,
    // 3.2, 0), two seconds away at speed 5.
    targetPosition = Object().Position() + kFlightLength * Normalized(away);
  }
  if (FlyTowards(*targetPosition) >= kGoneWithin) return;
  isTriggerPlayer = false;
  ShowModels(false);
  startCounter = true;
}

void DoveController::WaitOutOfSight() {
  TimeCouter -= Time::Delta();
  // Both conditions must hold. While the player stays, the count runs on below zero, and the dove
  // then sets off in the first frame after the exit.
  if (TimeCouter > 0 || !flock_->isPlayerExit) return;
  flock_->SetWatching(false);
  TimeCouter = kSecondsAway;
  startCounter = false;
  ShowModels(true);
  backToInternal = true;
}

void DoveController::FlyHome() {
  if (FlyTowards(intinalPosition) >= kHomeWithin) return;
  flock_->SetWatching(true);
  backToInternal = false;
  pecking_ = StartRoutine(Peck());
  // Flying turned the dove towards its target, so its first heading has to be put back.
  Object().SetRotation(initialRotation);
  animator_->SetTrigger("Idle");
}

float DoveController::FlyTowards(Vec3 target) {
  animator_->SetTrigger("Fly");
  Object().LookAt(target);
  Object().SetPosition(MoveTowards(Object().Position(), target, flySpeed * Time::Delta()));
  return glm::distance(Object().Position(), target);
}

void DoveController::ShowModels(bool shown) {
  for (const auto& model : listModels) model->SetActive(shown);
}

void DoveList::SetWatching(bool watching) { trigger_->SetEnabled(watching); }

void DoveList::Created() {
  list = GetAllInChildren<DoveController>(Inactive::Include);
  trigger_ = Get<Collider>();
}

void DoveList::TriggerEntered(Collider& other) {
  if (!IsPlayer(other)) return;
  isPlayerExit = false;
  for (const auto& dove : list) dove->Scare();
}

void DoveList::TriggerLeft(Collider& other) {
  if (IsPlayer(other)) isPlayerExit = true;
}

}  // namespace dunholt
