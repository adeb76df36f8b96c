#include "staff/ambience/bot.h"

#include "engine/core/time.h"
#include "engine/motion/animator.h"
#include "framework/object_display_loader.h"
#include "player/player_value_manager.h"
#include "shell/config/config_gameplay.h"
#include "staff/ambience/speaker.h"
#include "staff/ambience/spline_controller.h"

namespace dunholt {
namespace {

constexpr float kAtNodeSquared = 0.5f;
// A walker steps round the player who stands in his way, as customers do, and passes him this far
// off: no face comes up to the camera.
constexpr float kPlayerClearance = 1.0f;
constexpr float kLookAhead = 2.5f;
constexpr float kPassedBehind = 0.3f;

Vec2 Level(Vec3 point) { return {point.x, point.z}; }

}  // namespace

void Bot::Created() {
  InitStates();
  animator = Get<Animator>();
}

void Bot::Started() {
  if (isTalkingSit) ChangeState(BotState::Sit);
  if (isTalkingStand) ChangeState(BotState::Stand);
  if (isdance) ChangeState(BotState::Idle);
}

void Bot::SetSplineComputer(PathController& footpath, SplineController& controller) {
  path = footpath;
  splineController = controller;
}

void Bot::PlayAnimation(std::string_view clip) {
  animator->Play(clip, *this, [this] {
    animator->SetTrigger(idleClip);
    MusicDance::EndMusic();
  });
}

void BotIdle::OnEnterState() { owner->animator->SetTrigger(owner->idleClip); }

void BotSit::OnEnterState() { owner->animator->SetTrigger(owner->sitsClip); }

void BotStand::OnEnterState() { owner->animator->SetTrigger(owner->standsClip); }

void BotPrepare::OnEnterState() {
  Animator& animator = *owner->animator;
  animator.SetTrigger(owner->standsClip);
  // The clip loops, so it tells of no end.
  After(animator.Length(owner->standsClip), [this] {
    if (owner->CurrentState() == KEY()) owner->ChangeState(BotState::Dance);
  });
}

void BotDance::OnEnterState() {
  currentIndex = (currentIndex + 1) % std::ssize(owner->dancesClip);
  owner->animator->Play(owner->dancesClip[currentIndex], *this, [this] {
    owner->ChangeState(BotState::Idle);
    MusicDance::EndMusic();
  });
}

void BotMove::OnEnterState() {
  walker = GetInParents<ObjectDisplayLoader>()->Object();
  moveSpeed = ConfigExtension::GetConfigGameplay().moveSpeedBot;
  owner->animator->SetTrigger(owner->moveClip);
  pathController = owner->path;
  if (!pathController || pathController->nodes.empty()) Leave();
}

void BotMove::OnUpdate() {
  if (!pathController) return;
  const std::vector<Ref<SceneObject>>& nodes = pathController->nodes;
  if (std::exchange(isReset, false)) {
    walker->SetPosition(nodes.front()->Position());
    currentNodeIndex = 1 % nodes.size();
    return;
  }

  const Vec3 node = nodes[currentNodeIndex]->Position();
  StepTowards(node);
  if (SquaredDistance(walker->Position(), node) >= kAtNodeSquared && !IsHeldByPlayer(node)) return;
  currentNodeIndex = (currentNodeIndex + 1) % nodes.size();
  if (currentNodeIndex == 0 && !loop) Leave();
}

// Where to head for on the way to the node: beside the player when he is in the way, else the node.
Vec3 BotMove::AroundPlayer(Vec3 node) const {
  const Ref<PlayerValueManager> values = PlayerValueManager::Instance();
  if (!values || !values->playerTransform) return node;
  const Vec2 from = Level(walker->Position());
  const Vec2 toNode = Level(node) - from;
  const float length = glm::length(toNode);
  if (length < 1e-4f) return node;
  const Vec2 ahead = toNode / length;
  const Vec2 toPlayer = Level(values->playerTransform->Position()) - from;
  const float along = glm::dot(toPlayer, ahead);
  const Vec2 across = toPlayer - along * ahead;
  const float aside = glm::length(across);
  if (along < -kPassedBehind || along > std::min(kLookAhead, length + kPlayerClearance) ||
      aside >= kPlayerClearance) {
    return node;
  }
  // To the side that he is not on; straight at him, to the right.
  const Vec2 away = aside > 1e-3f ? -across / aside : Vec2(ahead.y, -ahead.x);
  const Vec2 beside = from + toPlayer + away * kPlayerClearance + ahead * kPassedBehind;
  return {beside.x, walker->Position().y, beside.y};
}

// A node that the player stands on counts as reached once the walker is beside him.
bool BotMove::IsHeldByPlayer(Vec3 node) const {
  const Ref<PlayerValueManager> values = PlayerValueManager::Instance();
  if (!values || !values->playerTransform) return false;
  const Vec2 player = Level(values->playerTransform->Position());
  return glm::distance(player, Level(node)) < kPlayerClearance &&
         glm::distance(Level(walker->Position()), Level(node)) < 2 * kPlayerClearance;
}

void BotMove::StepTowards(Vec3 node) {
  // Walking straight at the node alone, a walker would walk through the player.
  node = AroundPlayer(node);
  const Vec3 direction = Normalized(node - walker->Position());
  if (direction != kZero) {
    walker->SetRotation(
        Slerp(walker->Rotation(), LookRotation(direction), rotationSpeed * Time::Delta()));
  }
  walker->SetPosition(MoveTowards(walker->Position(), node, moveSpeed * Time::Delta()));
}

void BotMove::Leave() {
  pathController = nullptr;
  currentNodeIndex = 0;
  owner->splineController->DeSpawn(*walker);
}

}  // namespace dunholt
