// What the tutorial points with: hands on things in the world, an arrow at the screen's border, an
// outline around a shelf and a line on the ground.
#pragma once

#include <vector>

#include "framework/popups/popup.h"
#include "framework/singleton.h"

namespace dunholt {

class Button;
class LineRenderer;
class Outline;
class TweenClip;

// Keeps a widget on the place of the screen where a thing is seen.
class WorldPointer : public Component {
 public:
  Ref<SceneObject> target;
  Ref<SceneObject> handPointer;

 private:
  void LateFrame() override;
};

// The HUD shows and hides this hand.
class HandTutScreen : public WorldPointer {
 public:
  void SetTarget(Ref<SceneObject> newTarget) { target = newTarget; }
};

// This one is shown while it has a target.
class HandDirectionTutScreen : public WorldPointer {
 public:
  void SetTarget(Ref<SceneObject> newTarget);

 private:
  void Created() override;
};

// Where the way from a rectangle's centre along `direction` leaves it.
Vec2 BorderPoint(Vec2 halfSize, Vec2 direction);

// Shows which way to turn while the target is out of sight. Its parent covers the screen.
class HandTutOffScreenIndicator : public Component {
 public:
  // Whether TargetIndicatorImage shows while the target is in sight.
  bool showTargetIndicator = false;
  // It points up when it is not turned.
  Ref<SceneObject> arrow;
  Ref<SceneObject> TargetIndicatorImage;
  // Grows its object from nothing to full size.
  Ref<TweenClip> OffScreenTargetIndicator;
  // From the screen's border, in canvas units.
  float OutOfSightOffset = 20;

  void SetTarget(Ref<SceneObject> target, bool rotate);
  void UpdateTargetIndicator();

 private:
  void Shown() override;
  void LateFrame() override { UpdateTargetIndicator(); }
  void ShowOutOfSight(bool outOfSight);

  Ref<SceneObject> targetPos;
  Tween taking;
  bool isOutOfSight = false;
};

// Tells the player that the view is turning by itself.
class ControlTutAnimation : public Component {
 public:
  std::vector<Ref<Button>> btns;
  // Its rewinding must enable the buttons again.
  Ref<TweenClip> anim;

  void StartPlayAnim();
  void StartPlayBackward();
  void SetStateBtn(bool enable);
};

class HighlightTutorial : public Component {
 public:
  Ref<Outline> shelfHighlightEffect;

 private:
  void Shown() override;
};

// The line that leads from the player's feet to a far place.
class TutorialLineManager : public SceneSingleton<TutorialLineManager> {
 public:
  Ref<SceneObject> playerFoot;
  Ref<LineRenderer> lineRenderer;
  float positionSmoothing = 5;

  void CheckEnableLine(bool active, Ref<SceneObject> target);
  // The line ends where the target is now.
  void SetTarget(const SceneObject& target) { targetEndPos = target.Position(); }

 private:
  void Created() override;
  void LateFrame() override;

  bool showLine = false;
  Vec3 targetEndPos = kZero;
  Vec3 currentStartPos = kZero;
};

// A page on the whole daily round.
class PopupTutorialDetail : public Popup<PopupTutorialDetail> {
 public:
  static void Show(int /*id*/) { Popup::Show(); }
};

}  // namespace dunholt
