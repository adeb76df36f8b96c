// The player's character in the maze, and the on-screen arrows that steer it.
#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "minigames/maze/grid_movement.h"

namespace dunholt {

class AnimatedSprite;
class Button;

enum class MuncherMoveType { Left, Right, Up, Down };

struct ButtonMovement {
  MuncherMoveType muncherMoveType;
  Ref<Button> button;

  Vec2 Direction() const;
};

class MuncherController : public Component {
 public:
  Ref<SpriteRenderer> spriteRenderer;
  Ref<AnimatedSprite> deathSequence;
  std::vector<ButtonMovement> buttons;

  // From now on this direction is asked for in every frame.
  void SetDirection(Vec2 dir);
  void ResetState();
  void DeathSequence();

 private:
  void Created() override;
  void Frame() override;
  void SetAlive(bool alive);

  Ref<Body2D> circleCollider;
  Ref<MuncherMovement> movement;
  Vec2 direction = heading::kNone;
  bool isMoving = false;
};

}  // namespace dunholt
