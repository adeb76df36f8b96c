// The moving state of a movable object, and the volume that finds out what is in its way.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "building/decor/put_down_position_type.h"
#include "engine/scene/component.h"

namespace dunholt {

class GameItemStatus;
class RigidBody;

class ShelfMovement : public Component {
 public:
  // Of the object's origin above the ground, when it stands.
  float height = 0;
  // The fire extinguisher: its body is kinematic while it is moved.
  bool isFire = false;
  // The object's own, which is off while it is moved.
  Ref<Collider> collider;
  Ref<RigidBody> rb;
  // As last reported, which may be in an earlier move: a move starts with no report, and the
  // placing panel takes each new placement as valid until it hears otherwise.
  bool isValid = true;

  bool IsMoving() const { return isMovement; }
  void OnStartMovement(bool canOutMarketPlace);
  void OnEndMovement();
  // Puts this object alone at rest, and leaves any other move undisturbed.
  void ResetBox();
  void SetSpotInvalid();
  // Ignored unless the object is being moved.
  void ChangeStatusShelf(bool status);

 private:
  void Created() override;
  void SetMoving(bool moving);

  bool isMovement = false;
  Ref<GameItemStatus> itemStatus;
};

// On a trigger child of a movable object. It is active only while something is being moved.
class ObstacleCollision : public Component {
 public:
  // What is drawn on the floor around the object.
  Ref<SceneObject> footprint;
  // Shows which way a piece faces that does not stand on the ground.
  Ref<SceneObject> arrow;
  PutDownPositionType posType = PutDownPositionType::Ground;
  // A storage rack: it is blocked by ConfigGameplay::nameTags instead.
  bool isStorage = false;
  bool isBox = false;
  // Its footprint is left out during moves that must stay in the store.
  bool canPlaceArea = false;

  // Shows or hides the footprint, in the colour that says "not here".
  void ActiveCollier(bool x);
  // Switches the volume's colliders.
  void ActiveCollided(bool x);
  void ResetCollision() { ActiveCollided(true); }
  void ResetCnt() { cntEnter = 0; }
  // Tells the movement whether the spot is free.
  void CheckStatus();
  // The tags of what the object may not stand in.
  std::vector<std::string> BlockingTags() const;
  // The room that it keeps, whether it is switched on or not.
  const std::vector<Ref<Collider>>& Room() const { return colliders; }

 private:
  void Created() override;
  void Shown() override;
  void Hidden() override;
  void Destroyed() override;
  void PhysicsStep() override;
  void TriggerEntered(Collider& other) override { Count(other, 1); }
  void TriggerLeft(Collider& other) override { Count(other, -1); }

  void Count(const Collider& other, int step);
  // A fixture of the store that stands on the ground, as a restore judges it.
  bool IsStandingFixture() const;

  Ref<ShelfMovement> shelfMovement;
  std::vector<Ref<Collider>> colliders;
  std::vector<std::string> nameTags;
  int cntEnter = 0;
  // Its body out of the other fixtures' rooms, as last looked at, and where it was then.
  bool keepsOut = true;
  Vec3 judgedAt{std::numeric_limits<float>::quiet_NaN()};
  Quat judgedTurn{kNoRotation};
  bool isRegistered = false;
};

}  // namespace dunholt
