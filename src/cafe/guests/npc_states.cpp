/*
 * Carries a guest through its visit: entry, wishes, shelf, counter queue, payment, table, meal and
 * exit. States that wait for news subscribe in OnEnter with themselves as listeners, while
 * OnUpdate polls, counts time or checks for arrival; either side may switch. Enter ends the state
 * that calls it, so the calling code has to finish there. Taking an item and sitting down run as
 * routines on the guest and switch the state when they are done.
 */
#include "cafe/guests/npc_states.h"

#include "cafe/guests/counter.h"
#include "cafe/guests/table.h"
#include "cafe/shelves/shelves_manager.h"
#include "engine/core/time.h"
#include "engine/nav/nav_agent.h"
#include "framework/utils/waiting.h"

namespace dunholt {
namespace {

using Portion = NPCBehaviour::Portion;

struct Span {
  float shortest, longest;

  float Draw() const { return Random::Range(shortest, longest); }
};

constexpr float kEntrySeconds = 1;
// These two are drawn anew in every frame, so most waits end near the shortest.
constexpr Span kItemSearch{0.5f, 2};
constexpr Span kPlaceSearch{2, 5};
constexpr float kTakeSeconds = 1;
constexpr float kQueueStepDelay = 1;
// The share of its remaining way that a queueing guest covers in a second.
constexpr float kQueueApproach = 2;
// Covering a share of the remaining way brings a guest ever nearer to its spot but not onto it, so
// this distance counts as arrived.
constexpr float kOnSpotDistance = 0.05f;
constexpr Span kPayment{0.5f, 1};
constexpr float kSeatingSeconds = 0.5f;
constexpr Span kEating{3, 6};

ShelvesManager& Shelves() { return *ShelvesManager::Instance(); }
CounterManager& Counters() { return *CounterManager::Instance(); }
TableManager& Tables() { return *TableManager::Instance(); }

// Listens to what an event says about one shelf, counter or table, whatever else it carries.
template <class Subject, class... Rest>
void When(Event<Subject&, Rest...>& event, Subject& subject, NPC_State& listener,
          std::function<void()> react) {
  // The subject is held by reference and compared by address, so it has to outlive the
  // subscription.
  event.Subscribe(listener, [&subject, react](Subject& other, Rest...) {
    if (&other == &subject) react();
  });
}

void LeaveWhenSwitchedOff(Counter& counter, NPC_State& listener, NPCBehaviour& npc) {
  When(Counters().OnCounterTransactionStatusChange, counter, listener, [&counter, &npc] {
    // The event comes for switching on as well, which must not send the guest away.
    if (!counter.CanHandleTransaction()) npc.Enter<NPC_FindCounterState>();
  });
}

void MoveToCounter(NPCBehaviour& npc, Counter& counter) {
  // A counter that is switched off can still report a free slot, when a payment already under way
  // completes there.
  if (counter.CanHandleTransaction()) npc.Enter<NPC_MoveToCounterState>(counter);
}

// The parameters are values because the routine runs on after the call that started it has
// returned. Wishes from PrepareTargets ask for one piece, so one round normally does: 1 wanted
// less 1 taken leaves 0. A shelf without the item ends the rounds early, and the wish is dropped
// all the same.
Routine TakeRounds(Ref<NPCBehaviour> npc, Ref<Floor2Shelf> shelf, Portion wish) {
  for (int remaining = wish.count; remaining > 0;) {
    const Ref<ShelfSection> section = shelf->FindCorrectSection(*wish.item);
    if (!section) break;
    // Taken before the wait, so that another guest cannot get the piece during that second.
    const int taken = static_cast<int>(section->TakeItem(wish.count).size());
    co_await Seconds(kTakeSeconds);
    npc->AddItem(*wish.item, taken);
    remaining -= taken;
  }
  npc->CompleteTakeItem(*wish.item);
}

Routine SitDown(Ref<NPCBehaviour> npc, Ref<TableSlot> seat) {
  // The agent would pull the guest back onto the walkable floor.
  npc->agent->SetEnabled(false);
  SceneObject& body = npc->Object();
  const Vec3 start = body.Position();
  for (float elapsed = 0; elapsed < kSeatingSeconds;) {
    elapsed += Time::Delta();
    const float share = elapsed / kSeatingSeconds;
    body.SetPosition(Lerp(start, seat->Position(), share));
    // The position is blended from a fixed start and moves evenly. The rotation is blended from
    // its present value, so it closes in faster: at 0.25 seconds the share is 0.5 of what is still
    // left to turn.
    body.SetRotation(Slerp(body.Rotation(), seat->SlotTarget->Rotation(), share));
    co_await NextFrame();
  }
  // Has to stay the last step: leaving the table state stops this very routine.
  npc->Enter<NPC_ConsumeItemState>(*seat);
}

}  // namespace

void NPC_EntryState::OnEnter(NPCBehaviour& npc) {
  npc.PrepareTargets();
  // With wishes this is the item search; an empty menu gives none, and the guest leaves.
  npc.StartRoutine(WaitForSeconds(kEntrySeconds, [&npc] { npc.FindMoreItemOrNext(); }));
}

void NPC_FindItemState::OnEnter(NPCBehaviour& npc) {
  _target = npc.Targets.begin()->second;
  // An item that is put on a shelf is answered at once, without waiting for the next timed search.
  Shelves().OnItemAddToShelf.Subscribe(*this, [this, &npc](Floor2Shelf& shelf, ItemData& item) {
    if (item.ItemKey() == _target.item->ItemKey()) npc.Enter<NPC_MoveToShelfState>(shelf, _target);
  });
}

void NPC_FindItemState::OnUpdate(NPCBehaviour& npc) {
  // Each failed search uses up one try and starts the wait again, at least half a second. With no
  // tries left, the guest drops this wish and goes on to the next.
  if (_findLimit < 1) return npc.CompleteTakeItem(*_target.item);
  if (_currentTime >= kItemSearch.Draw()) {
    if (const Ref<Floor2Shelf> shelf = Shelves().GetShelfForItem(*_target.item)) {
      return npc.Enter<NPC_MoveToShelfState>(*shelf, _target);
    }
    --_findLimit;
    _currentTime = 0;
  }
  _currentTime += Time::Delta();
}

NPC_MoveToShelfState::NPC_MoveToShelfState(Floor2Shelf& shelf, Portion wish)
    : _shelf(shelf), _wish(wish) {}

void NPC_MoveToShelfState::OnEnter(NPCBehaviour& npc) {
  const auto giveUp = [this, &npc] { npc.FindNextItem(*_wish.item); };
  // Losing a piece matters only if it was the last: when another guest takes one of two, this one
  // walks on. A removed shelf is given up without asking. Once the guest gives up, the state's
  // subscriptions end, so a second event about the same loss is not heard.
  const auto check = [this, giveUp] {
    if (!_shelf->HasItem(*_wish.item)) giveUp();
  };
  When(Shelves().OnItemRemoveFromShelf, *_shelf, *this, check);
  When(Shelves().OnShelfEmpty, *_shelf, *this, check);
  When(Shelves().OnShelfRemoved, *_shelf, *this, giveUp);
  npc.SetDestination(_shelf->Object().Position());
}

void NPC_MoveToShelfState::OnUpdate(NPCBehaviour& npc) {
  // The shelf is not checked again here; TakeRounds copes with one that has run out.
  if (npc.IsAtDestination()) npc.Enter<NPC_TakeItemState>(*_shelf, _wish);
}

NPC_TakeItemState::NPC_TakeItemState(Floor2Shelf& shelf, Portion wish)
    : _shelf(shelf), _wish(wish) {}

void NPC_TakeItemState::OnEnter(NPCBehaviour& npc) {
  npc.StartRoutine(TakeRounds(npc, _shelf, _wish));
}

void NPC_SearchState::OnUpdate(NPCBehaviour& npc) {
  if (_currentTime < kPlaceSearch.Draw()) {
    _currentTime += Time::Delta();
  } else if (!Search(npc)) {
    npc.MoveToRandomPos();
    _currentTime = 0;
  }
}

void NPC_FindCounterState::OnEnter(NPCBehaviour& npc) {
  // Goes to whichever counter reports itself, without comparing queues as the timed search does.
  // If that one turns out to be full, NPC_MoveToCounterState sends the guest back here.
  const auto go = [&npc](Counter& counter) { MoveToCounter(npc, counter); };
  Counters().OnCounterAdded.Subscribe(*this, go);
  Counters().OnCounterHasSlot.Subscribe(*this, go);
  Counters().OnCounterTransactionStatusChange.Subscribe(*this, [go](Counter& counter, bool works) {
    if (works) go(counter);
  });
}

bool NPC_FindCounterState::Search(NPCBehaviour& npc) {
  const Ref<Counter> counter = Counters().TryGetCounter();
  if (counter) MoveToCounter(npc, *counter);
  return static_cast<bool>(counter);
}

NPC_MoveToCounterState::NPC_MoveToCounterState(Counter& counter) : _counter(counter) {}

void NPC_MoveToCounterState::OnEnter(NPCBehaviour& npc) {
  const auto aim = [this, &npc] { FindOtherCounter(npc); };
  // Somebody joining moves the free spot back. With three slots and one guest queued the aim is
  // slot 1; after another joins it is slot 2, and after a third the guest looks elsewhere.
  When(Counters().OnCounterOccupied, *_counter, *this, aim);
  When(Counters().OnCounterRemoved, *_counter, *this, aim);
  LeaveWhenSwitchedOff(*_counter, *this, npc);
  // Comes last because a full queue makes it leave this state at once, and the subscriptions must
  // be made before that.
  aim();
}

void NPC_MoveToCounterState::FindOtherCounter(NPCBehaviour& npc) {
  // Must come before asking for the next spot, since a full queue has none and the lookup would
  // throw.
  if (!_counter->HasSlot()) return npc.Enter<NPC_FindCounterState>();
  npc.SetDestination(_counter->GetNextInQueuePosition());
}

void NPC_MoveToCounterState::OnUpdate(NPCBehaviour& npc) {
  // On success TryAddNpcToQueue has itself moved the guest into NPC_QueueInCounter, so only a
  // refusal is handled here.
  if (npc.IsAtDestination() && !_counter->TryAddNpcToQueue(npc)) npc.Enter<NPC_FindCounterState>();
}

NPC_QueueInCounter::NPC_QueueInCounter(int slotIndex, Counter& counter) : _counter(counter) {
  TakeSpot(slotIndex);
}

void NPC_QueueInCounter::TakeSpot(int slotIndex) {
  // Moving up from the first spot would give -1, for which the slot lookup throws.
  _slotIndex = std::max(slotIndex, 0);
  _targetPosition = _counter->GetSlotPosition(_slotIndex);
}

void NPC_QueueInCounter::OnEnter(NPCBehaviour& npc) {
  When(Counters().OnCompleteTransaction, *_counter, *this, [this] {
    // After a payment the guest at spot 2 waits a second and then heads for spot 1.
    tween::Call(*this, kQueueStepDelay, [this, next = _slotIndex - 1] { TakeSpot(next); });
  });
  LeaveWhenSwitchedOff(*_counter, *this, npc);
}

void NPC_QueueInCounter::OnUpdate(NPCBehaviour& npc) {
  SceneObject& body = npc.Object();
  // A frame of 0.02 seconds gives a share of 0.04, so a guest 1 away is 0.96 away after it.
  const float share = kQueueApproach * Time::Delta();
  body.SetPosition(Lerp(body.Position(), _targetPosition, share));
  if (_slotIndex > 0 || glm::distance(body.Position(), _targetPosition) >= kOnSpotDistance) return;
  if (_counter->TryStartPayment(npc)) return npc.Enter<NPC_PaymentState>(*_counter);
  // Standing on the first spot is not enough: a guest that is not the head of the queue has to
  // look for a counter again.
  npc.Enter<NPC_FindCounterState>();
}

NPC_PaymentState::NPC_PaymentState(Counter& counter) : _counter(counter) {}

void NPC_PaymentState::OnEnter(NPCBehaviour&) { _time = kPayment.Draw(); }

void NPC_PaymentState::OnUpdate(NPCBehaviour& npc) {
  _time -= Time::Delta();
  if (_time > 0) return;
  // The guest keeps its place in the queue until now, so nobody else can be the head while it
  // pays.
  _counter->CompleteTransaction(npc);
  npc.Enter<NPC_FindTableState>();
}

void NPC_FindTableState::OnEnter(NPCBehaviour& npc) {
  // The extra parameters let one function serve events that carry more than the table. A free seat
  // is not checked here, as NPC_MoveToTableState does that on entry.
  const auto go = [&npc](Table& table, auto&...) { npc.Enter<NPC_MoveToTableState>(table); };
  Tables().OnTableAdded.Subscribe(*this, go);
  Tables().OnTableFree.Subscribe(*this, go);
  Tables().OnTableCleaned.Subscribe(*this, go);
}

bool NPC_FindTableState::Search(NPCBehaviour& npc) {
  const Ref<Table> table = Tables().TryGetTable();
  if (table) npc.Enter<NPC_MoveToTableState>(*table);
  return static_cast<bool>(table);
}

NPC_MoveToTableState::NPC_MoveToTableState(Table& table) : _table(table) {}

// False means that the guest has already gone back to searching, so the caller must not go on with
// this state.
bool NPC_MoveToTableState::AimAtFreeSeat(NPCBehaviour& npc) {
  _targetSlot = _table->TryGetFreeSlot();
  _targetSlot ? npc.SetDestination(_targetSlot->Position()) : npc.Enter<NPC_FindTableState>();
  return static_cast<bool>(_targetSlot);
}

void NPC_MoveToTableState::OnEnter(NPCBehaviour& npc) {
  if (!AimAtFreeSeat(npc)) return;
  Tables().OnTableOccupied.Subscribe(*this, [this, &npc](Table&, TableSlot& slot) {
    if (&slot == _targetSlot.Pointer()) AimAtFreeSeat(npc);
  });
  const auto giveUp = [&npc] { npc.Enter<NPC_FindTableState>(); };
  When(Tables().OnTableDirty, *_table, *this, giveUp);
  When(Tables().OnTableRemoved, *_table, *this, giveUp);
}

void NPC_MoveToTableState::OnUpdate(NPCBehaviour& npc) {
  // The guest stays in this state while it sits down, and without the flag each of those frames
  // would start the seating again.
  if (_isDoneMoving || !npc.IsAtDestination()) return;
  if (_targetSlot->IsOccupied()) {
    AimAtFreeSeat(npc);
    return;
  }
  _isDoneMoving = true;
  // Done before the seat is assigned, so that news of this seat being occupied cannot send its own
  // guest to another one.
  Dispose();
  _targetSlot->AssignNpc(npc);
  seating = npc.StartRoutine(SitDown(npc, _targetSlot));
}

void NPC_MoveToTableState::OnExit(NPCBehaviour&) {
  Dispose();
  // The routine belongs to the guest, not to the state, and would otherwise go on moving it.
  seating.Stop();
}

NPC_ConsumeItemState::NPC_ConsumeItemState(TableSlot& slot) : _currentSlot(slot) {}

// Drawn once for the whole meal, unlike the search waits, so all lengths from 3 to 6 seconds can
// occur.
void NPC_ConsumeItemState::OnEnter(NPCBehaviour&) { _consumeTime = kEating.Draw(); }

void NPC_ConsumeItemState::OnUpdate(NPCBehaviour& npc) {
  _consumeTime -= Time::Delta();
  if (_consumeTime > 0) return;
  _currentSlot->Free(true);
  npc.Enter<NPC_LeaveState>();
}

void NPC_LeaveState::OnEnter(NPCBehaviour& npc) {
  // This also switches the agent back on, which sitting down had switched off.
  npc.SetDestination(FloorManager::Instance()->exitPoint->Position());
}

void NPC_LeaveState::OnUpdate(NPCBehaviour& npc) {
  if (npc.IsAtDestination()) npc.Off();
}

}  // namespace dunholt
