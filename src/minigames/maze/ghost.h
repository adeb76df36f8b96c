// A ghost of the maze. Its four behaviours are components that are active while they are enabled;
// scatter and chase take turns for ever, and home and frightened come on top of them.
#pragma once

#include "minigames/maze/board.h"
#include "minigames/maze/grid_movement.h"

namespace dunholt {

class Collider2D;
class Ghost;

class GhostBehavior : public Component {
 public:
  float duration = 0;

  void Enable() { Enable(duration); }
  virtual void Enable(float seconds);
  virtual void Disable();

 protected:
  void Created() override;
  // Called only while this behaviour is enabled.
  virtual void ReachedNode(const Node& /*node*/) {}
  virtual void Bumped(Collider2D& /*other*/) {}
  // Takes the way that ends nearest to the player, or with `sign` -1 the farthest.
  void SteerByDistance(const Node& node, float sign);

  Ref<Ghost> ghost;

 private:
  Tween ending;
};

// Bounces in the pen, and leaves it when it ends.
class GhostHome : public GhostBehavior {
 public:
  Ref<SceneObject> inside;
  Ref<SceneObject> outside;

 private:
  void Shown() override { StopRoutines(); }
  void Hidden() override { StartRoutine(ExitTransition()); }
  void Bumped(Collider2D& other) override;
  Routine ExitTransition();
  Routine Glide(Vec3 from, Vec3 to);
};

class GhostScatter : public GhostBehavior {
  void Hidden() override;
  void ReachedNode(const Node& node) override;
};

class GhostChase : public GhostBehavior {
  void Hidden() override;
  void ReachedNode(const Node& node) override;
};

class GhostFrightened : public GhostBehavior {
 public:
  Ref<SpriteRenderer> body;
  Ref<SpriteRenderer> eyes;
  Ref<SpriteRenderer> blue;
  Ref<SpriteRenderer> white;

  void Enable(float seconds) override;
  void Disable() override;
  void Eaten();
  void Flash();

 private:
  void Shown() override;
  void Hidden() override;
  void ReachedNode(const Node& node) override { SteerByDistance(node, -1); }
  void Bumped(Collider2D& other) override;
  void ShowOnly(std::initializer_list<Ref<SpriteRenderer>> shown);

  Tween warning;
  bool eaten = false;
};

// Looks the way that its ghost goes.
class GhostEyes : public Component {
 public:
  WorldSprite up, down, left, right;

 private:
  void Created() override;
  void Frame() override;

  Ref<SpriteRenderer> spriteRenderer;
  Ref<GhostMovement> movement;
};

class Ghost : public Component {
 public:
  Ref<GhostMovement> movement;
  Ref<GhostHome> home;
  Ref<GhostScatter> scatter;
  Ref<GhostChase> chase;
  Ref<GhostFrightened> frightened;
  // May be empty.
  Ref<GhostBehavior> initialBehavior;
  Ref<SceneObject> target;
  int points = 200;

  void ResetState();
  void SetPosition(Vec3 position) { PlaceInMaze(Object(), position); }

 private:
  void Created() override;
  void Started() override;
  void Bumped(Collider2D& other);
};

}  // namespace dunholt
