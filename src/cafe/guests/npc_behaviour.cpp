/*
 * Runs a guest as a state machine: StartBehaviour enters the first state, and from then on the
 * states pick their successors through ChangeState. Targets and Current decide in
 * FindMoreItemOrNext whether the guest searches on, pays or leaves. The two reactors follow
 * OnStateChanged to keep the agent and the animation in step.
 */
#include "cafe/guests/npc_behaviour.h"

#include "cafe/guests/npc_states.h"
#include "cafe/shelves/shelves_manager.h"
#include "engine/core/log.h"
#include "engine/motion/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_surface.h"

namespace dunholt {
namespace {

constexpr int kWishDraws = 4;
constexpr float kArrivalDistance = 1;
constexpr float kWanderRadius = 5;
constexpr float kWanderSnap = 1;
constexpr float kSitBlendSeconds = 0.15f;

template <class Kind>
bool Is(const NPC_State& state) {
  // The marks are not derived from NPC_State, so only a dynamic cast can find them beside it in
  // the actual state.
  return dynamic_cast<const Kind*>(&state) != nullptr;
}

}  // namespace

void NPCBehaviour::StartBehaviour() { Enter<NPC_EntryState>(); }

void NPCBehaviour::ChangeState(std::unique_ptr<NPC_State> newState) {
  NPC_State* previous = _currentState.get();
  NPC_State& next = *newState;
  if (previous) previous->OnExit(*this);
  // The new state becomes current before its OnEnter, because OnEnter may switch again and that
  // switch must find it in place. Both states passed to the event stay alive in leftStates even
  // then.
  leftStates.push_back(std::exchange(_currentState, std::move(newState)));
  next.OnEnter(*this);
  OnStateChanged.Raise(next, previous);
}

void NPCBehaviour::Frame() {
  leftStates.clear();
  if (_currentState) _currentState->OnUpdate(*this);
}

void NPCBehaviour::PrepareTargets() {
  Current.Clear();
  const Items& menu = FloorManager::Instance()->items;
  for (int draw = 0; draw < kWishDraws && !menu.empty(); ++draw) {
    const Ref<ItemData> item = Random::Pick(menu);
    // Drawing the same item twice fills one entry, so draws of A, B, A and C give three wishes of
    // one piece each.
    Targets[item->ItemKey()] = {item, 1};
  }
}

void NPCBehaviour::AddItem(ItemData& itemData, int count) {
  Current[itemData.ItemKey()] = {itemData, count};
  Targets.Erase(itemData.ItemKey());
}

void NPCBehaviour::CompleteTakeItem(const ItemData& target) {
  Targets.Erase(target.ItemKey());
  FindMoreItemOrNext();
}

void NPCBehaviour::FindMoreItemOrNext() {
  if (!Targets.empty()) return Enter<NPC_FindItemState>();
  if (!Current.empty()) return Enter<NPC_FindCounterState>();
  LeaveNoItem();
}

// Looks up the first wish because that is the one being fetched: NPC_FindItemState takes it from
// the front, and it stays there during the walk.
void NPCBehaviour::FindNextItem(const ItemData& currentItemData) {
  // With no wish left there is no first one, and the list would be read past its end.
  const bool heldElsewhere = !Targets.empty() && ShelvesManager::Instance()->GetShelfForItem(
                                                     *Targets.begin()->second.item);
  if (!heldElsewhere) Targets.Erase(currentItemData.ItemKey());
  FindMoreItemOrNext();
}

void NPCBehaviour::LeaveNoItem() {
  Log::Info("This store suck");
  Enter<NPC_LeaveState>();
}

bool NPCBehaviour::IsAtDestination() const {
  return glm::distance(agent->Destination(), Object().Position()) < kArrivalDistance;
}

void NPCBehaviour::SetDestination(Vec3 position) {
  // NPCAgentReactor switches the agent off in waiting states, so each new walk has to switch it on
  // again.
  agent->SetEnabled(true);
  agent->SetDestination(position);
}

void NPCBehaviour::MoveToRandomPos() {
  const Vec2 offset = Random::InsideCircle() * kWanderRadius;
  const Vec3 point = Object().Position() + Vec3(offset.x, 0, offset.y);
  // If nothing walkable lies near the point, the guest keeps its old destination.
  if (const auto walkable = Nav::SamplePosition(point, kWanderSnap)) SetDestination(*walkable);
}

void NPCAgentReactor::Started() {
  Get<NPCBehaviour>()->OnStateChanged.Subscribe(*this, [this](NPC_State& state, NPC_State*) {
    if (Is<INpc_WaitState>(state)) Get<NavAgent>()->SetEnabled(false);
  });
}

void NPCAnimationReactor::Started() {
  Get<Animator>()->SetTrigger("Idle");
  NPCBehaviour& guest = *GetInParents<NPCBehaviour>();
  guest.OnStateChanged.Subscribe(*this, [this](NPC_State& state, NPC_State*) {
    Animator& animator = *Get<Animator>();
    // Sitting is tested first, since a state without the walking mark would otherwise get the idle
    // animation.
    if (Is<NPC_ConsumeItemState>(state)) return animator.CrossFade("Sit", kSitBlendSeconds);
    animator.SetTrigger(Is<INpc_MoveState>(state) ? "Walk" : "Idle");
  });
}

void TestProcess::Started() { npc = Scenes::Root().GetAllInChildren<NPCBehaviour>(); }

void TestProcess::StartProcess() {
  for (const Ref<NPCBehaviour>& guest : npc) guest->StartBehaviour();
}

}  // namespace dunholt
