#include "engine/nav/nav_crowd.h"

#include <recastnavigation/DetourCrowd.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/nav/nav_surface.h"

namespace dunholt {
namespace {

constexpr int kMostAgents = 192;
constexpr float kLargestRadius = 0.5f;
constexpr float kThinkSeconds = 0.05f;
constexpr int kPlansPerFrame = 4;
constexpr float kAnywhere = 200;

constexpr float kAgentHeight = 1.7f;
constexpr float kAwareness = 1.5f;
constexpr float kShortcutRange = 8;
constexpr float kArrival = 0.05f;
// Someone who has arrived and is pushed further away than this walks back when there is room.
constexpr float kDisplaced = 0.2f;
constexpr float kRounding = 0.001f;
constexpr float kOffsetFadeSpeed = 2;
constexpr float kSlowestTurningSpeed = 0.2f;

// An agent is held up while it nears its goal at less than this share of its speed.
constexpr float kLeastProgress = 0.25f;
constexpr unsigned kThoughtsPerWatch = 5;
constexpr float kLeastPatience = 0.4f;
constexpr float kPatiencePerPriority = 0.02f;
constexpr float kSqueezeSeconds = 1;
constexpr float kSqueezedRadius = 0.05f;
// Whoever an obstacle holds up this long passes through it, as he would through someone who stands
// in a narrow aisle for good.
constexpr float kObstaclePatience = 3;
constexpr float kPassingSeconds = 2;
// The crowd's search for a shorter way goes by the middles of edges, and between two ways of about
// the same length it may turn round whoever walks either, again and again. Whoever has been held up
// this long keeps the way he is on.
constexpr float kRoutePatience = 3;

float LevelDistance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

// Fewer samples than the default, which is as good at walking pace and a third of the cost.
dtObstacleAvoidanceParams CheapAvoidance(dtObstacleAvoidanceParams params) {
  params.velBias = 0.5f;
  params.horizTime = 1.5f;
  params.adaptiveDivs = 5;
  params.adaptiveRings = 2;
  params.adaptiveDepth = 2;
  return params;
}

}  // namespace

NavCrowd::NavCrowd() = default;
NavCrowd::~NavCrowd() = default;

void NavCrowd::Run(Phase phase) {
  if (phase != Phase::Navigation || !Mesh()) return;
  const bool meshChanged = mesh_->ContinueRebuild();
  for (Member& member : members_) {
    const Vec3 position = member.agent->Object().Position();
    if (member.needsSeat || meshChanged || glm::distance(position, member.presented) > kRounding) {
      Seat(member);
    }
  }
  for (Blocker& blocker : blockers_) Place(blocker, meshChanged);
  PlanRoutes();
  for (clock_ += Time::Delta(); clock_ >= kThinkSeconds; clock_ -= kThinkSeconds) Think();
  for (Member& member : members_) {
    if (member.slot >= 0) Present(member);
  }
}

void NavCrowd::Add(NavSurface& surface) {
  if (surface_) Remove(*surface_);
  surface_ = surface;
}

void NavCrowd::Remove(NavSurface& surface) {
  if (surface_.Pointer() != &surface) return;
  for (Member& member : members_) Unseat(member);
  for (Blocker& blocker : blockers_) Unseat(blocker);
  crowd_.reset();
  mesh_.reset();
  surface_ = nullptr;
}

NavMesh* NavCrowd::Mesh() {
  if (mesh_ || !surface_) return mesh_.get();
  mesh_ = std::make_unique<NavMesh>(*surface_);
  crowd_ = std::make_unique<dtCrowd>();
  crowd_->init(kMostAgents, kLargestRadius, &mesh_->Native());
  const auto avoidance = CheapAvoidance(*crowd_->getObstacleAvoidanceParams(0));
  crowd_->setObstacleAvoidanceParams(0, &avoidance);
  return mesh_.get();
}

void NavCrowd::Add(NavAgent& agent) { members_.push_back({&agent}); }

void NavCrowd::Remove(NavAgent& agent) {
  const auto member = std::ranges::find(members_, &agent, &Member::agent);
  if (member == members_.end()) return;
  Unseat(*member);
  members_.erase(member);
}

float NavCrowd::RemainingDistance(const NavAgent& agent) { return Remaining(*Find(agent)); }

void NavCrowd::Add(NavObstacle& obstacle) { blockers_.push_back({&obstacle}); }

void NavCrowd::Remove(NavObstacle& obstacle) {
  const auto blocker = std::ranges::find(blockers_, &obstacle, &Blocker::obstacle);
  if (blocker == blockers_.end()) return;
  Unseat(*blocker);
  blockers_.erase(blocker);
}

NavCrowd::Member* NavCrowd::Find(const NavAgent& agent) {
  const auto member = std::ranges::find(members_, &agent, &Member::agent);
  return member == members_.end() ? nullptr : &*member;
}

dtCrowdAgent& NavCrowd::Native(const Member& member) {
  return *crowd_->getEditableAgent(member.slot);
}

// Puts the agent on the mesh where its object is. It keeps its pace and its goal.
void NavCrowd::Seat(Member& member) {
  NavAgent& agent = *member.agent;
  const Vec3 velocity = agent.velocity_;
  Unseat(member);
  member.needsSeat = false;
  member.presented = agent.Object().Position();
  const std::optional<NavPoint> seat = mesh_->Nearest(member.presented, kSnapReach);
  if (!seat) return;
  const dtCrowdAgentParams params{agent.radius, kAgentHeight};
  member.slot = crowd_->addAgent(&seat->position.x, &params);
  if (member.slot < 0) return Log::Error("No room in the crowd for {}", agent.Object().Path());
  std::copy_n(&velocity.x, 3, Native(member).vel);
  agent.velocity_ = velocity;
  member.previous = member.current = mesh_->OnFloor(seat->position);
  member.offset = member.presented - member.current;
}

void NavCrowd::Unseat(Member& member) {
  if (member.slot >= 0) crowd_->removeAgent(std::exchange(member.slot, -1));
  member.needsSeat = true;
  member.agent->pathEnd_.reset();
  member.agent->velocity_ = kZero;
}

// In turn, so that a rebuild does not make everyone search in the same frame.
void NavCrowd::PlanRoutes() {
  int plans = 0;
  for (std::size_t asked = 0; asked < members_.size() && plans < kPlansPerFrame; ++asked) {
    Member& member = members_[nextToPlan_++ % members_.size()];
    if (member.slot < 0 || !member.agent->IsPathPending()) continue;
    Plan(member);
    ++plans;
  }
}

// The crowd's own planner takes many of its steps over a long way, so the route is handed to it.
void NavCrowd::Plan(Member& member) {
  NavAgent& agent = *member.agent;
  dtCrowdAgent& native = Native(member);
  const NavPoint start{native.corridor.getFirstPoly(), glm::make_vec3(native.npos)};
  const NavRoute route =
      mesh_->Route(start, mesh_->Nearest(*agent.goal_, kAnywhere).value_or(start));
  const bool wasWalking = native.targetState == DT_CROWDAGENT_TARGET_VALID;
  const float slack = wasWalking ? member.shortestRemaining - Remaining(member) : 0;

  crowd_->requestMoveTarget(member.slot, route.end.polygon, &route.end.position.x);
  native.corridor.setCorridor(&route.end.position.x, route.polygons.data(),
                              static_cast<int>(route.polygons.size()));
  native.targetState = DT_CROWDAGENT_TARGET_VALID;
  agent.pathEnd_ = mesh_->OnFloor(route.end.position);
  agent.arrived_ = false;
  member.keepsRoute = false;
  // Following a moving goal must not hide that the agent is getting nowhere.
  member.shortestRemaining = Remaining(member) + slack;
}

float NavCrowd::Remaining(const Member& member) {
  const dtPathCorridor& corridor = Native(member).corridor;
  const std::span polygons(corridor.getPath(), corridor.getPathCount());
  return NavPath{mesh_->Corners(glm::make_vec3(corridor.getPos()),
                                glm::make_vec3(corridor.getTarget()), polygons)}
      .Length();
}

void NavCrowd::Think() {
  if (members_.empty()) return;
  for (Member& member : members_) {
    if (member.slot >= 0) Steer(member);
  }
  crowd_->update(kThinkSeconds, nullptr);
  ++thoughts_;
  for (Member& member : members_) {
    if (member.slot < 0) continue;
    KeepClear(member);
    Review(member);
  }
}

void NavCrowd::Steer(Member& member) {
  const NavAgent& agent = *member.agent;
  dtCrowdAgent& native = Native(member);
  if (!agent.goal_ || agent.arrived_) crowd_->resetMoveTarget(member.slot);
  const bool walking = native.targetState != DT_CROWDAGENT_TARGET_NONE && !agent.isStopped;
  const bool squeezing = member.secondsToSqueeze > 0 || member.secondsPassing > 0;
  const bool aware = agent.avoidsOthers && !squeezing;
  member.secondsToSqueeze -= kThinkSeconds;

  dtCrowdAgentParams& params = native.params;
  params.radius = squeezing ? kSqueezedRadius : agent.radius;
  params.maxSpeed = walking ? agent.speed : 0;
  params.maxAcceleration = agent.acceleration;
  params.collisionQueryRange = aware ? kAwareness : kRounding;
  params.pathOptimizationRange = kShortcutRange;
  params.updateFlags = 0;
  if (!walking) return;
  params.updateFlags = member.keepsRoute ? 0 : DT_CROWD_OPTIMIZE_TOPO;
  if ((thoughts_ + member.slot) % kThoughtsPerWatch == 0) {
    params.updateFlags |= DT_CROWD_OPTIMIZE_VIS;
  }
  if (aware && native.nneis > 0) params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
}

void NavCrowd::Review(Member& member) {
  NavAgent& agent = *member.agent;
  dtCrowdAgent& native = Native(member);
  const Vec3 position = glm::make_vec3(native.npos);
  member.previous = member.current;
  if (LevelDistance(position, member.current) > 0) member.current = mesh_->OnFloor(position);
  agent.velocity_ = (member.current - member.previous) / kThinkSeconds;
  if (!agent.pathEnd_ || agent.isStopped) return;

  const float beyondStop = LevelDistance(position, *agent.pathEnd_) - agent.stoppingDistance;
  if (agent.arrived_) {
    if (beyondStop > kDisplaced && !IsTaken(*agent.pathEnd_, member)) agent.pathEnd_.reset();
  } else if (beyondStop <= kArrival && Remaining(member) <= agent.stoppingDistance + 2 * kArrival) {
    agent.arrived_ = true;
    member.secondsHeldUp = member.secondsToSqueeze = 0;
    std::fill_n(native.vel, 3, 0.f);
  } else if (native.targetState == DT_CROWDAGENT_TARGET_NONE ||
             native.targetState == DT_CROWDAGENT_TARGET_FAILED) {
    agent.pathEnd_.reset();
  } else if ((thoughts_ + member.slot) % kThoughtsPerWatch == 0) {
    WatchProgress(member);
  }
}

// Polite avoidance alone ends in a stand-off in a narrow aisle or at a taken spot.
void NavCrowd::WatchProgress(Member& member) {
  constexpr float kInterval = kThoughtsPerWatch * kThinkSeconds;
  const NavAgent& agent = *member.agent;
  const float remaining = Remaining(member);
  if (remaining < member.shortestRemaining - agent.speed * kInterval * kLeastProgress) {
    member.shortestRemaining = remaining;
    member.secondsHeldUp = 0;
    return;
  }
  member.secondsHeldUp += kInterval;
  if (member.secondsHeldUp > kLeastPatience + kPatiencePerPriority * agent.avoidancePriority) {
    member.secondsToSqueeze = kSqueezeSeconds;
  }
  if (member.secondsHeldUp > kObstaclePatience) member.secondsPassing = kPassingSeconds;
  if (member.secondsHeldUp > kRoutePatience) member.keepsRoute = true;
}

bool NavCrowd::IsTaken(Vec3 place, const Member& asker) const {
  return std::ranges::any_of(members_, [&](const Member& other) {
    return &other != &asker && other.slot >= 0 &&
           LevelDistance(other.current, place) < other.agent->radius + asker.agent->radius;
  });
}

void NavCrowd::Present(Member& member) {
  const NavAgent& agent = *member.agent;
  SceneObject& object = agent.Object();
  member.offset = MoveTowards(member.offset, kZero, kOffsetFadeSpeed * Time::Delta());
  const Vec3 position =
      Lerp(member.previous, member.current, clock_ / kThinkSeconds) + member.offset;
  if (glm::distance(position, member.presented) > kRounding / 4) {
    object.SetPosition(position);
    member.presented = object.Position();
  }

  const Vec2 heading(agent.velocity_.x, agent.velocity_.z);
  if (!agent.updateRotation || !agent.goal_ || agent.arrived_) return;
  if (glm::length(heading) < kSlowestTurningSpeed) return;
  const float yaw = object.Euler().y;
  const float turn = DeltaAngle(yaw, glm::degrees(std::atan2(heading.x, heading.y)));
  object.SetRotation(FromYaw(MoveTowards(yaw, yaw + turn, agent.angularSpeed * Time::Delta())));
}

// Moved, the obstacle is seated anew; standing, it is put back where the crowd's own pushing and
// gliding may have taken it. Its pace lets the others see where it is going.
void NavCrowd::Place(Blocker& blocker, bool meshChanged) {
  const Vec3 position = blocker.obstacle->Object().Position();
  const bool moved = glm::distance(position, blocker.position) > kRounding;
  if (blocker.slot >= 0 && !moved && !meshChanged) {
    dtCrowdAgent& native = *crowd_->getEditableAgent(blocker.slot);
    std::copy_n(&blocker.seat.x, 3, native.npos);
    std::fill_n(native.vel, 3, 0.f);
    return;
  }
  const bool timed = blocker.slot >= 0 && Time::Delta() > 0;
  const Vec3 velocity = timed ? (position - blocker.position) / Time::Delta() : kZero;
  Unseat(blocker);
  blocker.position = position;
  const std::optional<NavPoint> seat = mesh_->Nearest(position, kSnapReach);
  if (!seat) return;
  dtCrowdAgentParams params{blocker.obstacle->radius, kAgentHeight};
  params.collisionQueryRange = kRounding;
  blocker.slot = crowd_->addAgent(&seat->position.x, &params);
  if (blocker.slot < 0)
    return Log::Error("No room in the crowd for {}", blocker.obstacle->Object().Path());
  blocker.seat = seat->position;
  dtCrowdAgent& native = *crowd_->getEditableAgent(blocker.slot);
  const Vec3 level(velocity.x, 0, velocity.z);
  std::copy_n(&level.x, 3, native.vel);
}

void NavCrowd::Unseat(Blocker& blocker) {
  if (blocker.slot >= 0) crowd_->removeAgent(std::exchange(blocker.slot, -1));
}

// Avoidance only bends a walk, and someone squeezing past the others notices nobody: an obstacle's
// body is kept clear here, by pushing whoever is inside it out along the floor; only someone it has
// held up for long passes through.
void NavCrowd::KeepClear(Member& member) {
  if (member.secondsPassing > 0) {
    member.secondsPassing -= kThinkSeconds;
    return;
  }
  dtCrowdAgent& native = Native(member);
  Vec3 position = glm::make_vec3(native.npos);
  bool pushed = false;
  for (const Blocker& blocker : blockers_) {
    if (blocker.slot < 0) continue;
    const float clearance = member.agent->radius + blocker.obstacle->radius;
    Vec2 away(position.x - blocker.seat.x, position.z - blocker.seat.z);
    const float distance = glm::length(away);
    if (distance >= clearance) continue;
    // Right in the middle: out to the side.
    away = distance > kRounding ? away / distance : Vec2(1, 0);
    position.x = blocker.seat.x + away.x * clearance;
    position.z = blocker.seat.z + away.y * clearance;
    pushed = true;
  }
  if (!pushed) return;
  native.corridor.movePosition(&position.x, &mesh_->Query(), crowd_->getFilter(0));
  std::copy_n(native.corridor.getPos(), 3, native.npos);
}

}  // namespace dunholt
