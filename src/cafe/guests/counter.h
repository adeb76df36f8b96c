// The cafe's counters as guests see them: a short queue whose head pays. No money changes hands.
#pragma once

#include <vector>

#include "cafe/furniture.h"
#include "framework/singleton.h"

namespace dunholt {

class NPCBehaviour;

class Counter : public Component, public IMoveableObject {
 public:
  // The first is where a guest pays.
  std::vector<Ref<SceneObject>> queueSlots;
  bool autoRegister = true;

  int CurrentQueue() const { return static_cast<int>(_queuedNpc.size()); }
  bool HasSlot() const { return _queuedNpc.size() < queueSlots.size(); }
  bool CanHandleTransaction() const { return _canHandleTransaction; }
  // Switching it off sends the whole queue away.
  void ActiveTransaction(bool value);

  // On success the guest is in its queueing state.
  bool TryAddNpcToQueue(NPCBehaviour& npc);
  void RemoveNpcFromQueue(NPCBehaviour& npc);
  // Whether the guest is the head of the queue.
  bool TryStartPayment(NPCBehaviour& npc) const;
  void CompleteTransaction(NPCBehaviour& npc);

  Vec3 GetSlotPosition(int slotIndex) const { return queueSlots.at(slotIndex)->Position(); }
  // Only while it has a slot.
  Vec3 GetNextInQueuePosition() const { return GetSlotPosition(CurrentQueue()); }

  void Place(Vec3 worldPos) override;
  void Pickup() override;

 private:
  void Started() override;

  std::vector<Ref<NPCBehaviour>> _queuedNpc;
  bool _canHandleTransaction = true;
};

class CounterManager : public SceneSingleton<CounterManager> {
 public:
  Event<Counter&> OnCounterAdded;
  Event<Counter&> OnCounterRemoved;
  Event<Counter&> OnCounterHasSlot;
  Event<Counter&> OnCounterOccupied;
  Event<Counter&, NPCBehaviour&> OnCompleteTransaction;
  Event<Counter&, bool> OnCounterTransactionStatusChange;

  void AddCounter(Counter& counter);
  void RemoveCounter(Counter& counter);
  // One of those that work and have the shortest queue with room in it; empty when there is none.
  Ref<Counter> TryGetCounter() const;

 private:
  std::vector<Ref<Counter>> _counters;
};

}  // namespace dunholt
