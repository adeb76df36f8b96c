// A frame for a character whose every stage is a component of its own. The store's customers do not
// use it.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace dunholt {

class NavAgent;
class NpcController;

enum class StateNpc {
  none,
  npc_go_to_market,
  npc_buy_product,
  npc_get_product,
  npc_on_payment,
  npc_waiting_payment,
  npc_exit_market,
  npc_exit_to_spawn,
};

class IStateNPC {
 public:
  virtual ~IStateNPC() = default;
  virtual void OnEnter() = 0;
  virtual void OnExit() = 0;
  virtual void SetController(Ref<NpcController> /*controller*/) {}
};

// A state that does nothing. It stays with the first controller that enters it.
class NpcStateBase : public Component, public IStateNPC {
 public:
  void OnEnter() override {}
  void OnExit() override {}
  void SetController(Ref<NpcController> controller) override;

 protected:
  Ref<NpcController> npcController;
};

struct NpcStateMachine {
  Ref<IStateNPC> stateNPC;
  Ref<NpcController> npcController;

  void ChangeState(Ref<IStateNPC> newState);
};

class NpcController : public Component {
 public:
  Ref<NavAgent> agent;
  float distanceToTarget = 0.5f;
  // By StateNpc.
  std::vector<Ref<NpcStateBase>> npcStates;

  StateNpc NpcCurrentState() const { return npcCurrentState; }
  void ChangeState(StateNpc state);
  // Calls back once it is within distanceToTarget.
  void SetDestination(Vec3 destination, std::function<void()> callback);

 private:
  void Started() override;
  Routine WalkTo(Vec3 destination, std::function<void()> callback);

  NpcStateMachine npcStateMachine;
  StateNpc npcCurrentState = StateNpc::none;
};

}  // namespace dunholt
