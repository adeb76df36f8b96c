// A guest of the cafe: a wish list, a basket, and the one state of npc_states.h that it is in.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"

namespace dunholt {

class ItemData;
class NavAgent;
class NPCBehaviour;

// A state is the owner of its subscriptions, so disposing of it ends them all at once, also in the
// middle of a delivery.
class NPC_State : public Tracked {
 public:
  virtual void OnEnter(NPCBehaviour& npc) = 0;
  virtual void OnExit(NPCBehaviour&) { Dispose(); }
  virtual void OnUpdate(NPCBehaviour&) {}
  void Dispose() { Expire(); }
};

// Marks of the states in which a guest walks, and of those in which it stands in place.
struct INpc_MoveState {};
struct INpc_WaitState {};

class NPCBehaviour : public Component {
 public:
  struct Portion {
    Ref<ItemData> item;
    int count = 0;
  };
  // By the items' keys.
  using Portions = OrderedMap<std::string, Portion>;

  Ref<NavAgent> agent;
  // With the new state and the previous one, which is null at first.
  Event<NPC_State&, NPC_State*> OnStateChanged;
  // What it still wants, and what it has taken.
  Portions Targets;
  Portions Current;

  void StartBehaviour();
  void ChangeState(std::unique_ptr<NPC_State> newState);
  template <class State, class... Args>
  void Enter(Args&&... args) {
    ChangeState(std::make_unique<State>(std::forward<Args>(args)...));
  }

  void PrepareTargets();
  void AddItem(ItemData& itemData, int count);
  // It has got the item, or given it up, and goes on.
  void CompleteTakeItem(const ItemData& target);
  // To the next wish, else to a counter, else out.
  void FindMoreItemOrNext();
  // Its shelf has lost the item: it is given up unless another shelf holds it.
  void FindNextItem(const ItemData& currentItemData);
  void LeaveNoItem();

  bool IsAtDestination() const;
  void SetDestination(Vec3 position);
  void MoveToRandomPos();

 private:
  void Frame() override;

  std::unique_ptr<NPC_State> _currentState;
  // A state ends itself from inside its own calls, so it is kept until the next frame.
  std::vector<std::unique_ptr<NPC_State>> leftStates;
};

// Beside a guest: switches its agent off while it stands in place.
class NPCAgentReactor : public Component {
  void Started() override;
};

// Beside the animator of a guest's model.
class NPCAnimationReactor : public Component {
  void Started() override;
};

// The only thing that sends the scene's guests on their way. Nothing in play asks it to.
class TestProcess : public Component {
 public:
  std::vector<Ref<NPCBehaviour>> npc;

  void StartProcess();

 private:
  void Started() override;
};

}  // namespace dunholt
