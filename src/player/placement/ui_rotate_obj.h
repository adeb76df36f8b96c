// The base of every placement panel: an object follows the aim, is turned in quarter turns, and is
// then put down, sold or sent back. Its ShelfMovement reports whether the spot is free.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace dunholt {

class Button;
class ShelfMovement;
struct RayHit;

// Show it, then hand it the object. Overriders call the base's first.
class UIRotateObj : public Component {
 public:
  Ref<Button> rotateLeftBtn, rotateRightBtn, putDownBtn, sellBtn, cancelBtn;
  // Cancelling saves nothing.
  bool isFireExitting = false;

  // Notes the object's pose and stops the aim ray.
  virtual void SetObjTransform(SceneObject& object);
  void SetStatusForSellButton(bool status);
  void RotateLeft();
  void RotateRight();

 protected:
  void Created() override;
  void Shown() override;
  void Hidden() override { objTransform = nullptr; }
  // Moves the object towards TargetFor the aim ray's hit.
  void Frame() override;

  // These three end the placement: they let the aim ray run again, and leave the rest to
  // subclasses. PutDown runs only on a free spot and gives the object its target pose; Cancel gives
  // it back its first one, and saves it.
  virtual void PutDown();
  virtual void Cancel();
  virtual void CompleteSell();
  // Opens a confirmation, which leads to CompleteSell.
  virtual void Sell() {}

  // Whether the spot counts as free although something is in the way: a slot made for it.
  virtual bool IsSpotMadeForIt() const { return false; }
  // By default over the hit, or as far ahead as the player reaches, at `height`.
  virtual Vec3 TargetFor(const std::optional<RayHit>& hit);
  void StartMovement(bool canOutMarketPlace);
  void SaveObject() const;
  // Ends the movement, frees the hand and hides the panel.
  void Finish();

  Ref<SceneObject> objTransform;
  Ref<ShelfMovement> shelfMovement;
  Vec3 objRotationTarget = kZero;
  Vec3 objRotationOriginal = kZero;
  Vec3 objPositionTarget = kZero;
  Vec3 objPositionOriginal = kZero;

  // What the aim ray meets, and how many times a second the object covers its remaining way.
  LayerMask followMask = 0;
  float followRate = 10;
  float height = 0;

 private:
  void ValidPosition(bool valid) { isValid_ = valid; }
  void TryPutDown();
  Routine PutDownIfFree();
  void Turn(float degrees);
  void SetPose(Vec3 position, Vec3 euler);

  bool isValid_ = true;
  Tween turning_;
  RoutineHandle puttingDown_;
};

}  // namespace dunholt
