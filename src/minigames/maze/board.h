// What lies about in the maze: pellets, passages and junctions; and the flip-book animation.
#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"

namespace dunholt {

class Pellet : public Component {
 public:
  int points = 10;

 protected:
  virtual void Eat();

 private:
  void Created() override;
};

class PowerPellet : public Pellet {
 public:
  float duration = 8;

 private:
  void Eat() override;
};

// Whoever walks into it comes out at `connection`.
class Passage : public Component {
 public:
  Ref<SceneObject> connection;

 private:
  void Created() override;
};

// The customers' waypoint graph has a Node of its own.
inline namespace arcade {

// A junction or corner, at which ghosts choose their way.
class Node : public Component {
 public:
  LayerMask obstacleLayer = 0;
  std::vector<Vec2> availableDirections;

 private:
  void Started() override;
};

}  // namespace arcade

// Flips through sprites. It switches its renderer on and off with itself.
class AnimatedSprite : public Component {
 public:
  std::vector<WorldSprite> sprites;
  float animationTime = 0.25f;
  bool loop = true;

  void Advance();
  void Restart();

 private:
  void Created() override { spriteRenderer = Get<SpriteRenderer>(); }
  void Shown() override { spriteRenderer->SetEnabled(true); }
  void Hidden() override { spriteRenderer->SetEnabled(false); }
  void Started() override;

  Ref<SpriteRenderer> spriteRenderer;
  int animationFrame = 0;
};

}  // namespace dunholt
