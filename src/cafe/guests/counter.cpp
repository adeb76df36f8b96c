/*
 * Queues guests at each counter and chooses a counter for those still looking. A guest joins with
 * TryAddNpcToQueue, pays once TryStartPayment finds it at the head, and goes with
 * CompleteTransaction. The manager's events tell the guests' states about each change.
 */
#include "cafe/guests/counter.h"

#include "cafe/guests/npc_states.h"
#include "engine/core/log.h"

namespace dunholt {
namespace {

CounterManager& Counters() { return *CounterManager::Instance(); }

}  // namespace

void Counter::Started() {
  if (autoRegister) Counters().AddCounter(*this);
}

void Counter::Place(Vec3) { Counters().AddCounter(*this); }

void Counter::Pickup() { Counters().RemoveCounter(*this); }

void Counter::ActiveTransaction(bool value) {
  // The flag and the queue change before the event, because listeners read CanHandleTransaction
  // when it arrives.
  _canHandleTransaction = value;
  if (!value) _queuedNpc.clear();
  Counters().OnCounterTransactionStatusChange.Raise(*this, value);
}

bool Counter::TryAddNpcToQueue(NPCBehaviour& npc) {
  if (!_canHandleTransaction) {
    Log::Info("Can not handle transaction");
    return false;
  }
  if (!HasSlot()) {
    Log::Info("No more slots available");
    return false;
  }
  _queuedNpc.push_back(npc);
  // The guest is already counted, so the third one gets index 2. Entering the state before the
  // event below also ends the guest's walking state, which would otherwise hear its own arrival
  // and aim at the next spot.
  npc.Enter<NPC_QueueInCounter>(CurrentQueue() - 1, *this);
  Counters().OnCounterOccupied.Raise(*this);
  return true;
}

void Counter::RemoveNpcFromQueue(NPCBehaviour& npc) {
  EraseFirst(_queuedNpc, npc);
  Counters().OnCounterHasSlot.Raise(*this);
}

bool Counter::TryStartPayment(NPCBehaviour& npc) const {
  return !_queuedNpc.empty() && _queuedNpc.front() == Ref(npc);
}

void Counter::CompleteTransaction(NPCBehaviour& npc) {
  EraseFirst(_queuedNpc, npc);
  Counters().OnCompleteTransaction.Raise(*this, npc);
  Counters().OnCounterHasSlot.Raise(*this);
}

void CounterManager::AddCounter(Counter& counter) {
  _counters.push_back(counter);
  OnCounterAdded.Raise(counter);
}

void CounterManager::RemoveCounter(Counter& counter) {
  EraseFirst(_counters, counter);
  OnCounterRemoved.Raise(counter);
}

Ref<Counter> CounterManager::TryGetCounter() const {
  Ref<Counter> best;
  for (const Ref<Counter>& counter : InRandomOrder(_counters)) {
    if (!counter->CanHandleTransaction() || !counter->HasSlot()) continue;
    // The strict comparison keeps the first of equals, and the shuffle makes that a random one:
    // with queues of 2, 1 and 1, either of the last two may win.
    if (!best || counter->CurrentQueue() < best->CurrentQueue()) best = counter;
  }
  return best;
}

}  // namespace dunholt
