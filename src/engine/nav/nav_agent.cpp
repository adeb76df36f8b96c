#include "engine/nav/nav_agent.h"

#include "engine/nav/nav_crowd.h"

namespace dunholt {
namespace {

// A destination this near the last one is the same one.
constexpr float kSamePlace = 0.02f;
// Asked again, an agent that has been nudged this far from its destination goes back at once.
constexpr float kNudged = 0.15f;

}  // namespace

void NavAgent::SetDestination(Vec3 destination) {
  if (goal_ && glm::distance(*goal_, destination) < kSamePlace) {
    const bool nudged = arrived_ && pathEnd_ &&
                        glm::distance(Object().Position(), *pathEnd_) > stoppingDistance + kNudged;
    if (!nudged) return;
  }
  goal_ = destination;
  pathEnd_.reset();
  arrived_ = false;
}

Vec3 NavAgent::Destination() const {
  return pathEnd_.value_or(goal_.value_or(Object().Position()));
}

void NavAgent::ResetPath() {
  goal_.reset();
  pathEnd_.reset();
  arrived_ = false;
}

float NavAgent::RemainingDistance() const {
  if (IsPathPending()) return std::numeric_limits<float>::infinity();
  return goal_ && !arrived_ ? NavCrowd::Get().RemainingDistance(*this) : 0;
}

void NavAgent::Warp(Vec3 position) {
  Object().SetPosition(position);
  ResetPath();
  if (!IsShown()) return;
  NavCrowd::Get().Remove(*this);
  NavCrowd::Get().Add(*this);
}

void NavAgent::Shown() { NavCrowd::Get().Add(*this); }

void NavAgent::Hidden() {
  NavCrowd::Get().Remove(*this);
  ResetPath();
}

}  // namespace dunholt
