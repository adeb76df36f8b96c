// The places where customers stand: at a shelf or a counter, waiting inside, and outside.
#pragma once

#include <vector>

#include "customers/npc/animation_clip_character.h"
#include "engine/scene/component.h"

namespace dunholt {

class AreaStorage;
class NpcConfig;
class ProductItem;

// A place with room for one.
class CustomerPointBase : public Component {
 public:
  // An empty occupant frees the point.
  void SetIsHaveCustomer(Ref<SceneObject> occupant) { npcConfig = occupant; }
  bool IsValid(SceneObject& walker) const { return npcConfig == Ref(walker); }
  bool IsNull() const { return !npcConfig; }

 protected:
  bool isHaveCustomer = false;

 private:
  Ref<SceneObject> npcConfig;
};

// In front of a shelf, with its back to it. Also a counter's standing spot, which faces the way
// that its customer should.
class CustomerPointBuy : public CustomerPointBase {
 public:
  // Every area of the shelf, by the sibling index of its compartment.
  std::vector<Ref<AreaStorage>> listAreaStorage;
  bool isFreezer = false;

  AnimationClipCharacter ReachFor(int floor) const { return PickClip(floor, isFreezer); }
  // Takes one unit out of that area. Empty when it has none, or is hidden.
  Ref<ProductItem> GetProductInFloor(int floor) const;
  void ActionFire(bool obj);
};

class PositionOutSide : public CustomerPointBase {
 public:
  using CustomerPointBase::SetIsHaveCustomer;

  bool IsHaveCustomer() const { return isHaveCustomer; }
  void SetIsHaveCustomer(bool taken) { isHaveCustomer = taken; }
};

// Where customers go who find no room at a shelf or a counter.
class PointWaiting : public Component {
 public:
  // False while a shelf or a wall stands on it.
  bool isReady = true;

 private:
  void TriggerEntered(Collider& other) override;
  void TriggerLeft(Collider& other) override;
};

// Deals the spots in front of the store in turn.
class WaitingOutside : public Component {
 public:
  std::vector<Ref<SceneObject>> waitingOutsides;

  // Makes the customer a child of the next spot, and returns that. Empty when there are none.
  Ref<SceneObject> AddNpcToWaitingOutsides(NpcConfig& npc);
  void RemoveNpcFromWaitingOutsides() { id = 0; }

 private:
  std::size_t id = 0;
};

}  // namespace dunholt
