/*
 * Runs a bot as a state machine in which each state starts its clip on the shared animator when it
 * is entered. Preparing leads to dancing and dancing to idling, while walking goes from node to
 * node until the path ends and the walker is handed back to the spline controller. The path has to
 * be set before the walking state is entered, since that state copies it on entry.
 */
#include "staff/ambience/bot.h"

#include "engine/core/time.h"
#include "engine/motion/animator.h"
#include "framework/object_display_loader.h"
#include "shell/config/config_gameplay.h"
#include "staff/ambience/speaker.h"
#include "staff/ambience/spline_controller.h"

namespace dunholt {
namespace {

// Compared with a squared distance, so a node counts as reached within about 0.71 units.
constexpr float kAtNodeSquared = 0.5f;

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

// Plays over the current state without changing it, so the end callback has to set the idle clip
// itself.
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
    // The bot may have changed state during the wait, and a late callback must not pull it into a
    // dance.
    if (owner->CurrentState() == KEY()) owner->ChangeState(BotState::Dance);
  });
}

void BotDance::OnEnterState() {
  // Starts from -1, so three clips play as 0, 1, 2, 0; the list must hold at least one.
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
    // Node 1 of a path with one node would lie past its end.
    currentNodeIndex = 1 % nodes.size();
    return;
  }

  const Vec3 node = nodes[currentNodeIndex]->Position();
  StepTowards(node);
  if (SquaredDistance(walker->Position(), node) >= kAtNodeSquared) return;
  currentNodeIndex = (currentNodeIndex + 1) % nodes.size();
  // With three nodes the index runs 1, 2, 0: it wraps on reaching node 2, the last.
  if (currentNodeIndex == 0 && !loop) Leave();
}

void BotMove::StepTowards(Vec3 node) {
  const Vec3 direction = Normalized(node - walker->Position());
  if (direction != kZero) {
    walker->SetRotation(
        Slerp(walker->Rotation(), LookRotation(direction), rotationSpeed * Time::Delta()));
  }
  walker->SetPosition(MoveTowards(walker->Position(), node, moveSpeed * Time::Delta()));
}

void BotMove::Leave() {
  // Without a path the next update returns at once; otherwise the same walker could be despawned,
  // and counted off, twice.
  pathController = nullptr;
  currentNodeIndex = 0;
  owner->splineController->DeSpawn(*walker);
}

}  // namespace dunholt
