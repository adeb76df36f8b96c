// The aim ray from the middle of the screen: what it rests on, what the player carries, and taps on
// the world.
#pragma once

#include <string>

#include "framework/singleton.h"
#include "player/aim/object_type.h"
#include "stock/shelves/shelf_types.h"

namespace dunholt {

class IDetect;

// Through the middle of the main camera's view.
Ray AimRay();

class IdentifyObjects : public SceneSingleton<IdentifyObjects> {
 public:
  LayerMask layerMask;
  // The last target that was entered; it stays when the aim leaves.
  Ref<SceneObject> targetTransform;
  // Of what lies under the ray, even when a filter keeps it from being entered.
  ObjectType objectType = ObjectType::Empty;

  // The carried box, bag or piece of litter.
  Ref<SceneObject> boxInHand;
  TypeContain boxContainInHand = TypeContain::Shelf;
  std::string nameProductInbox;

  // What is carried narrows what can be aimed at: a box or an extinguisher, a broom, litter.
  bool inSelectBoxState = false;
  bool inSelectBroomState = false;
  bool isGargage = false;
  // Something is being placed, and the aim stands still.
  bool isPutDownObj = false;
  // The box placement panel is open, and taps do nothing.
  bool selectObject = false;

  IdentifyObjects();

  // Each frame of walking.
  void OnUpdate();
  // Leaves the target.
  void OnExit() { ChangeTarget(nullptr, nullptr); }
  void ChangeTarget(Ref<IDetect> target, Ref<SceneObject> object);
  bool IsDetect() const { return isDetect_; }

 private:
  void Shown() override;
  void SetLook(bool look) { isLook_ = look; }
  bool PassesFilters() const;
  void DetectTap();

  float distanceRaycast_;
  Ref<IDetect> currentTarget_;
  bool isDetect_ = false;
  bool holdObject_ = false;  // a finger went down while there was a target
  bool isLook_ = false;
  float timeInterval_ = 0;  // how long the look touch has lasted
};

}  // namespace dunholt
