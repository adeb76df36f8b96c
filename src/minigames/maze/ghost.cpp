/*
 * Drives the ghosts through components that switch each other on and off. Scatter and chase start
 * one another from Hidden, while home and frightened run on timers of their own beside them.
 * Junction triggers let the enabled behaviours choose a direction, and collisions with the player
 * go both to the ghost, which reports them to the MazeManager, and to the frightened behaviour,
 * which changes the looks and sends the ghost home.
 */
#include "minigames/maze/ghost.h"

#include <algorithm>
#include <limits>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics2d/physics_2d.h"
#include "framework/layers.h"
#include "minigames/maze/board.h"
#include "minigames/maze/maze_manager.h"
#include "minigames/maze/muncher.h"

namespace dunholt {
namespace {

constexpr float kGlideSeconds = 0.5f;
constexpr float kFrightenedSpeed = 0.5f;

}  // namespace

void GhostBehavior::Created() {
  ghost = Get<Ghost>();
  Collider2D& collider = *Get<Collider2D>();
  collider.triggerEntered.Subscribe(*this, [this](Collider2D& other) {
    const Ref<Node> node = other.Get<Node>();
    // The subscription outlasts Disable, so this check is what keeps a disabled behaviour from
    // steering.
    if (node && IsEnabled()) ReachedNode(*node);
  });
  collider.collided.Subscribe(*this, [this](Collider2D& other) {
    if (IsEnabled()) Bumped(other);
  });
}

void GhostBehavior::Enable(float seconds) {
  SetEnabled(true);
  // The old timer would end a renewed behaviour early. Enabled for 8 seconds and again 5 seconds
  // later, it ends at 13, not at 8.
  ending.Kill();
  ending = After(seconds, [this] { Disable(); });
}

void GhostBehavior::Disable() {
  SetEnabled(false);
  ending.Kill();
}

void GhostBehavior::SteerByDistance(const Node& node, float sign) {
  Vec2 best = heading::kNone;
  float bestScore = std::numeric_limits<float>::max();
  for (const Vec2 way : node.availableDirections) {
    const Vec3 step = Object().Position() + Vec3(way, 0);
    // The lowest score wins, and on a tie the way listed first. With sign -1, squared distances of
    // 4 and 9 become -4 and -9, so the farther way is taken.
    const float score = sign * SquaredDistance(step, ghost->target->Position());
    if (score >= bestScore) continue;
    best = way;
    bestScore = score;
  }
  ghost->movement->SetDirection(best);
}

void GhostHome::Bumped(Collider2D& other) {
  if (other.Object().layer != layers::kWall) return;
  ghost->movement->SetDirection(-ghost->movement->Direction());
}

Routine GhostHome::ExitTransition() {
  GhostMovement& movement = *ghost->movement;
  movement.SetDirection(heading::kUp, true);
  movement.rb->isKinematic = true;
  // With its movement off and its body kinematic, the ghost is placed by Glide alone until the
  // exit is over.
  movement.SetEnabled(false);

  co_await Glide(Object().Position(), inside->Position());
  co_await Glide(inside->Position(), outside->Position());

  // A slow last frame would otherwise leave it in the gate, with a wall on either side.
  ghost->SetPosition(outside->Position());
  movement.SetDirection(Random::Value() < 0.5f ? heading::kLeft : heading::kRight, true);
  movement.rb->isKinematic = false;
  movement.SetEnabled(true);
}

Routine GhostHome::Glide(Vec3 from, Vec3 to) {
  // The end point itself is not drawn: with frames of 0.125 seconds the last fraction is 0.75. The
  // caller has to set the final place.
  for (float elapsed = 0; elapsed < kGlideSeconds; elapsed += Time::Delta()) {
    ghost->SetPosition(Lerp(from, to, elapsed / kGlideSeconds));
    co_await NextFrame();
  }
}

void GhostScatter::Hidden() { ghost->chase->Enable(); }

void GhostScatter::ReachedNode(const Node& node) {
  const std::vector<Vec2>& ways = node.availableDirections;
  if (ghost->frightened->IsEnabled() || ways.empty()) return;
  std::size_t index = Random::Index(ways.size());
  // Turning back is avoided where another way exists. If index 2 of three ways leads back, index 0
  // is taken; with a single way the index stays 0 and the ghost turns round.
  if (ways[index] == -ghost->movement->Direction()) index = (index + 1) % ways.size();
  ghost->movement->SetDirection(ways[index]);
}

void GhostChase::Hidden() { ghost->scatter->Enable(); }

void GhostChase::ReachedNode(const Node& node) {
  if (!ghost->frightened->IsEnabled()) SteerByDistance(node, 1);
}

void GhostFrightened::ShowOnly(std::initializer_list<Ref<SpriteRenderer>> shown) {
  for (const Ref<SpriteRenderer>& part : {body, eyes, blue, white}) {
    part->SetEnabled(std::ranges::count(shown, part) > 0);
  }
}

void GhostFrightened::Enable(float seconds) {
  // This comes before the base call because Shown restarts the blue animation, and Advance draws
  // nothing while its renderer is off.
  ShowOnly({blue});
  GhostBehavior::Enable(seconds);
  warning.Kill();
  // White takes over at half time, after 4 of 8 seconds.
  warning = After(seconds / 2, [this] { Flash(); });
}

// The timer in the base class calls this override too, so the normal looks return whether the
// fright runs out or is cut short.
void GhostFrightened::Disable() {
  GhostBehavior::Disable();
  warning.Kill();
  ShowOnly({body, eyes});
}

void GhostFrightened::Shown() {
  blue->Get<AnimatedSprite>()->Restart();
  ghost->movement->speedMultiplier = kFrightenedSpeed;
  eaten = false;
}

void GhostFrightened::Hidden() {
  ghost->movement->speedMultiplier = 1;
  eaten = false;
}

void GhostFrightened::Flash() {
  if (eaten) return;
  ShowOnly({white});
  white->Get<AnimatedSprite>()->Restart();
}

void GhostFrightened::Bumped(Collider2D& other) {
  if (other.Object().layer == layers::kMuncher) Eaten();
}

void GhostFrightened::Eaten() {
  eaten = true;
  ghost->SetPosition(ghost->home->inside->Position());
  // The stay at home lasts for this behaviour's own duration, not for the seconds given to Enable.
  // Frightened itself stays enabled.
  ghost->home->Enable(duration);
  ShowOnly({eyes});
}

void GhostEyes::Created() {
  spriteRenderer = Get<SpriteRenderer>();
  movement = GetInParents<GhostMovement>();
}

void GhostEyes::Frame() {
  const Vec2 way = movement->Direction();
  if (way == heading::kNone) return;
  spriteRenderer->SetMesh(way.y > 0 ? up : way.y < 0 ? down : way.x < 0 ? left : right);
}

void Ghost::Created() {
  movement = Get<GhostMovement>();
  home = Get<GhostHome>();
  scatter = Get<GhostScatter>();
  chase = Get<GhostChase>();
  frightened = Get<GhostFrightened>();
  Get<Collider2D>()->collided.Subscribe(*this, &Ghost::Bumped);
}

void Ghost::Started() {
  target = MazeManager::Instance()->muncher->Object();
  ResetState();
}

void Ghost::ResetState() {
  On();
  movement->ResetState();
  frightened->Disable();
  // Disabling chase starts scatter through Hidden, so chase must go first. Disabling scatter here
  // instead would bring chase back.
  chase->Disable();
  scatter->Enable();
  // A ghost that begins at home is left alone, since disabling home would start its way out.
  if (initialBehavior != Ref<GhostBehavior>(home)) home->Disable();
  if (initialBehavior) initialBehavior->Enable();
}

void Ghost::Bumped(Collider2D& other) {
  if (other.Object().layer != layers::kMuncher) return;
  // The frightened behaviour hears the same collision. Either handler may run first, because Eaten
  // leaves frightened enabled.
  if (frightened->IsEnabled()) {
    MazeManager::Instance()->GhostEaten(*this);
  } else {
    MazeManager::Instance()->MuncherEaten();
  }
}

}  // namespace dunholt
