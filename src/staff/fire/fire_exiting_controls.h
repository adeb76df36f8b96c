// Carrying a fire extinguisher, and putting it down.
#pragma once

#include "player/hands/carry_states.h"
#include "player/placement/put_down_carried.h"

namespace dunholt {

class BoxFunitureRaycast;

// Its extinguisher is the aimed object, and hears the hand button by itself.
class UIControlFireExiting : public UIControlCarrying {
 public:
  UIControlFireExiting() : UIControlCarrying(UIControlState::selected_fireExiting) {}

  void OnEnter() override;
};

class UiPutDownFireExiting : public UIPutDownCarried {
 public:
  UiPutDownFireExiting() : UIPutDownCarried(UIControlState::selected_fireExiting) {
    isFireExitting = true;
  }

  // The box that it has just come out of, to which a cancel returns it.
  void SetBoxSpawn(BoxFunitureRaycast& box);

 private:
  Vec3 TargetFor(const std::optional<RayHit>& hit) override;
  void Release(SceneObject& object) override;
  void ReturnToHand(SceneObject& object) override;
  void Cancel() override;

  Ref<BoxFunitureRaycast> spawnBox_;
};

// A ghost for an extinguisher that is moved without a ShelfMovement.
class FireExitingMovement : public Component {
 public:
  Ref<SceneObject> shelfMirror;
  Ref<SceneObject> shelfReal;
  Ref<SceneObject> display;
  float height = 0;

  void OnStartMovement();
  void OnEndMovement() { SetMoving(false); }
  // Ignored unless it is being moved.
  void ChangeStatusShelf(bool status);

 private:
  void Created() override { OnEndMovement(); }
  void SetMoving(bool moving);

  bool isMovement_ = false;
  bool isValid_ = true;
};

}  // namespace dunholt
