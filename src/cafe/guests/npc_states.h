// A guest's visit, in order: wish, fetch each item, queue, pay, sit, eat, leave. The searching
// states try again on a timer, and also act at once on what shelves, counters and tables announce.
#pragma once

#include "cafe/guests/npc_behaviour.h"

namespace dunholt {

class Counter;
class Floor2Shelf;
class Table;
class TableSlot;

class NPC_EntryState : public NPC_State {
  void OnEnter(NPCBehaviour& npc) override;
};

// Looks for the first wish, and gives it up after so many attempts.
class NPC_FindItemState : public NPC_State {
  void OnEnter(NPCBehaviour& npc) override;
  void OnUpdate(NPCBehaviour& npc) override;

  NPCBehaviour::Portion _target;
  int _findLimit = 30;
  float _currentTime = 0;
};

class NPC_MoveToShelfState : public NPC_State, public INpc_MoveState {
 public:
  NPC_MoveToShelfState(Floor2Shelf& shelf, NPCBehaviour::Portion wish);

 private:
  void OnEnter(NPCBehaviour& npc) override;
  void OnUpdate(NPCBehaviour& npc) override;

  Ref<Floor2Shelf> _shelf;
  NPCBehaviour::Portion _wish;
};

class NPC_TakeItemState : public NPC_State, public INpc_WaitState {
 public:
  NPC_TakeItemState(Floor2Shelf& shelf, NPCBehaviour::Portion wish);

 private:
  void OnEnter(NPCBehaviour& npc) override;

  Ref<Floor2Shelf> _shelf;
  NPCBehaviour::Portion _wish;
};

// Searches every few seconds, for ever, and wanders after each failure.
class NPC_SearchState : public NPC_State {
  void OnUpdate(NPCBehaviour& npc) override;
  // On success the guest has left this state.
  virtual bool Search(NPCBehaviour& npc) = 0;

  float _currentTime = 0;
};

class NPC_FindCounterState : public NPC_SearchState {
  void OnEnter(NPCBehaviour& npc) override;
  bool Search(NPCBehaviour& npc) override;
};

class NPC_MoveToCounterState : public NPC_State, public INpc_MoveState {
 public:
  explicit NPC_MoveToCounterState(Counter& counter);

 private:
  void OnEnter(NPCBehaviour& npc) override;
  void OnUpdate(NPCBehaviour& npc) override;
  // Makes for the first free spot, or gives this counter up.
  void FindOtherCounter(NPCBehaviour& npc);

  Ref<Counter> _counter;
};

// Without its agent, the guest glides straight to its spot.
class NPC_QueueInCounter : public NPC_State, public INpc_WaitState {
 public:
  NPC_QueueInCounter(int slotIndex, Counter& counter);

 private:
  void OnEnter(NPCBehaviour& npc) override;
  void OnUpdate(NPCBehaviour& npc) override;
  void TakeSpot(int slotIndex);

  Ref<Counter> _counter;
  int _slotIndex = 0;
  Vec3 _targetPosition = kZero;
};

class NPC_PaymentState : public NPC_State, public INpc_WaitState {
 public:
  explicit NPC_PaymentState(Counter& counter);

 private:
  void OnEnter(NPCBehaviour& npc) override;
  void OnUpdate(NPCBehaviour& npc) override;

  Ref<Counter> _counter;
  float _time = 0;
};

class NPC_FindTableState : public NPC_SearchState {
  void OnEnter(NPCBehaviour& npc) override;
  bool Search(NPCBehaviour& npc) override;
};

class NPC_MoveToTableState : public NPC_State, public INpc_MoveState {
 public:
  explicit NPC_MoveToTableState(Table& table);

 private:
  void OnEnter(NPCBehaviour& npc) override;
  void OnUpdate(NPCBehaviour& npc) override;
  void OnExit(NPCBehaviour& npc) override;
  // Makes for the table's first free seat, or gives the table up and says so.
  bool AimAtFreeSeat(NPCBehaviour& npc);

  Ref<Table> _table;
  Ref<TableSlot> _targetSlot;
  bool _isDoneMoving = false;
  RoutineHandle seating;
};

class NPC_ConsumeItemState : public NPC_State {
 public:
  explicit NPC_ConsumeItemState(TableSlot& slot);

 private:
  void OnEnter(NPCBehaviour& npc) override;
  void OnUpdate(NPCBehaviour& npc) override;

  Ref<TableSlot> _currentSlot;
  float _consumeTime = 0;
};

// At the exit the guest is switched off for good.
class NPC_LeaveState : public NPC_State, public INpc_MoveState {
  void OnEnter(NPCBehaviour& npc) override;
  void OnUpdate(NPCBehaviour& npc) override;
};

}  // namespace dunholt
