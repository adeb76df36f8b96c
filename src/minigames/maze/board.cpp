/*
 * Turns touches in the maze into calls: pellets report to the MazeManager, and passages move
 * whoever enters. Junctions probe their surroundings once, when they start, and ghosts later
 * choose among the ways found.
 */
#include "minigames/maze/board.h"

#include "engine/physics2d/physics_2d.h"
#include "framework/layers.h"
#include "minigames/maze/grid_movement.h"
#include "minigames/maze/maze_manager.h"

namespace dunholt {
namespace {

constexpr Vec2 kNodeProbeSize{0.5f};
constexpr float kNodeProbeDistance = 1;

}  // namespace

void Pellet::Created() {
  Get<Collider2D>()->triggerEntered.Subscribe(*this, [this](Collider2D& other) {
    if (other.Object().layer == layers::kMuncher) Eat();
  });
}

void Pellet::Eat() { MazeManager::Instance()->PelletEaten(*this); }

void PowerPellet::Eat() { MazeManager::Instance()->PowerPelletEaten(*this); }

void Passage::Created() {
  Get<Collider2D>()->triggerEntered.Subscribe(
      *this, [this](Collider2D& other) { PlaceInMaze(other.Object(), connection->Position()); });
}

void Node::Started() {
  availableDirections.clear();
  const Vec2 center(Object().Position());
  for (const Vec2 way : {heading::kUp, heading::kDown, heading::kLeft, heading::kRight}) {
    // A way is open when the box meets no obstacle within one unit. Walls that change later are
    // not noticed.
    if (!Physics2D::BoxCast(center, kNodeProbeSize, way, kNodeProbeDistance, obstacleLayer)) {
      availableDirections.push_back(way);
    }
  }
}

void AnimatedSprite::Started() {
  Tween(*this, animationTime, nullptr).Loops(kForever).OnLoop(*this, [this] { Advance(); });
}

void AnimatedSprite::Advance() {
  if (!spriteRenderer->IsEnabled()) return;
  const int count = static_cast<int>(sprites.size());
  // Without loop the count runs past the end and the last sprite stays in view.
  if (++animationFrame >= count && loop) animationFrame = 0;
  if (animationFrame < count) spriteRenderer->SetMesh(sprites[animationFrame]);
}

void AnimatedSprite::Restart() {
  // Advance counts up before it draws, so -1 makes sprite 0 the next one.
  animationFrame = -1;
  Advance();
}

}  // namespace dunholt
