/*
 * Plays out a shoplifter's visit, one state at a time: the walk in, the thefts, then an arrest or
 * the way out, which ends in the pool. The lifting state is a loop. StartBuy sends him to a shelf,
 * the arrival event starts Pick, and BuyComplete either begins the next round or makes for the
 * door. An arrest breaks in through the owner, which raises the event before it changes state.
 * Stolen units stay in productItems until ReturnProducts, run by the owner, has emptied it.
 */
#include "staff/lifting/lifting_states.h"

#include "customers/navigation/graph.h"
#include "customers/store/customer_points.h"
#include "customers/store/market_manager.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/staff_events.h"
#include "framework/utils/transform_extension.h"
#include "player/player_value_manager.h"
#include "shell/analytics/log_event.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"
#include "staff/lifting/dollar_lifting_raycast.h"
#include "staff/spawm_object_manager.h"
#include "stock/products/product_item.h"

namespace dunholt {
namespace {

using enum AnimationClipCharacter;

constexpr float kLookSeconds = 0.2f;
constexpr float kAtNodeSquared = 0.2f;
constexpr float kAtDoorSquared = 0.25f;
constexpr float kWorthWalkingSquared = 0.25f;

constexpr int kTriesInAnEmptyStore = 2;
constexpr int kProductsPerLicense = 4;
constexpr Vec3 kInTheCart{0, -0.17f, 0};
constexpr float kAlarmSeconds = 10;

// Of a roll of 0 to 99.
constexpr int kHighestMcoinRoll = 30;
// Repeats serve as weights: with an even pick, 3 comes up three times in five, and 4 and 5 once
// each.
constexpr int kCashLoot[] = {3, 3, 3, 4, 5};
constexpr int kMcoinLoot[] = {2, 2, 3, 3, 3};
constexpr int kMostLitter = 3;
constexpr float kDropInterval = 0.15f;
constexpr float kArrestSeconds = 1.5f;

const ServicePrefs& OwnedServices() { return DataManager::Instance()->ServicePrefs(); }

// The path is taken by value because the routine outlives the call that started it; a reference to
// a temporary path would dangle after the first wait.
Routine WalkPath(Ref<LiftingManager> thief, std::vector<Ref<SceneObject>> path) {
  thief->SetTrigger(Walk_1);
  co_await NextFrame();
  for (const Ref<SceneObject>& node : path) {
    // The wait comes before the test, as the distance read straight after a new target could still
    // be that of the node just reached, and the new one would be skipped. The target is set afresh
    // on every look.
    do {
      thief->SetTarget(node, {}, kAtNodeSquared);
      co_await Seconds(kLookSeconds);
    } while (thief->agent->RemainingDistance() > thief->agent->stoppingDistance);
  }
}

}  // namespace

void LiftingGoToMarketState::SetPath(std::vector<Ref<SceneObject>> path) {
  _path = std::move(path);
  StartRoutine(WalkIn());
}

Routine LiftingGoToMarketState::WalkIn() {
  co_await WalkPath(owner, _path);
  // Asked only on arrival, since the store may have closed during his walk; he then turns round
  // without stealing.
  const bool isOpen = DataManager::Instance()->DayGameplayPrefs().open;
  owner->ChangeState(isOpen ? LiftingState::Lifting : LiftingState::ExitMarket);
}

void LiftingLiftingState::Shown() {
  uiLifting->Off();
  Listen(LiftingEvent::IsArrested, &LiftingLiftingState::IsArrested);
}

void LiftingLiftingState::OnEnter() {
  // Subscribed for the length of the state only; OnExit cancels it, so a late arrival cannot start
  // another theft.
  arrivals = LiftingEvent::GoToShelf.Subscribe(*this, &LiftingLiftingState::OnGoToShelf);
  onBuy = false;
  owner->cartEmptyProduct->On();
  ChooseProducts();
  StartRoutine(StartBuy());
}

void LiftingLiftingState::OnExit() {
  arrivals.Cancel();
  onBuy = false;
  owner->capsuleCollider->SetEnabled(false);
  owner->HideCarts();
  uiLifting->Off();
  SoundAlarm(false);
}

void LiftingLiftingState::ChooseProducts() {
  const PlayerValueManager& player = *PlayerValueManager::Instance();
  const int wanted = player.QuantityProductBuy(DataManager::Instance()->UserPrefs().level);
  const std::set<int> onShelves = MarketManager::Instance()->CheckHaveProducts();
  const std::vector<int> stocked(onShelves.begin(), onShelves.end());
  const int highestId = kProductsPerLicense * player.GetMaxLicense();

  // At least one: the first pick takes the last id, which an empty list does not have.
  idProducts.resize(stocked.empty() ? kTriesInAnEmptyStore : std::max(wanted, 1));
  for (int& id : idProducts) {
    // Each entry is drawn on its own, so the same product can come up twice. With nothing on the
    // shelves he looks for ids that may not be there: a highest license of 2 gives 1 to 8.
    id = stocked.empty() ? Random::Range(1, highestId + 1) : Random::Pick(stocked);
  }
}

Routine LiftingLiftingState::StartBuy() {
  // Takes one id per round. The list must not be empty here, which ChooseProducts and the test in
  // BuyComplete see to.
  const int id = idProducts.back();
  idProducts.pop_back();
  co_await NextFrame();
  MarketManager::Instance()->StartBuy(owner->Object(), id);
  co_await NextFrame();
  const Ref<SceneObject> target = owner->Target();
  // Walking is set only if there is some way to go; next to the shelf he would otherwise stride on
  // the spot.
  if (target && CalculateDistanceXZ(owner->Object(), target->Position()) > kWorthWalkingSquared) {
    owner->SetTrigger(Walk_Hold_Bag);
  }
}

void LiftingLiftingState::OnGoToShelf(LiftingManager& thief, Ref<SceneObject> point) {
  // The event reaches the lifting state of every thief, so arrivals of others are passed over.
  if (owner != Ref(thief)) return;
  pointBuy = point;
  StartRoutine(Pick());
}

void LiftingLiftingState::Frame() {
  if (!onBuy || !pointBuy) return;
  SceneObject& body = owner->Object();
  // Turned by rotation, not by blending the two directions: facing straight away from the shelf,
  // the blend would only shorten his own and he would never turn.
  const Quat toShelf = LookRotation(-pointBuy->Forward());
  body.SetRotation(Slerp(body.Rotation(), toShelf, Time::Delta() * smoothTime));
}

Routine LiftingLiftingState::Pick() {
  onBuy = true;
  owner->SetTrigger(Idle_1);
  co_await NextFrame();
  // The shelf may have gone or been hidden while he walked, or its row may be empty. He then waits
  // one second and goes on with nothing taken.
  const Ref<CustomerPointBuy> point = pointBuy ? pointBuy->Get<CustomerPointBuy>() : nullptr;
  const Ref<ProductItem> unit =
      point && point->IsShown() ? point->GetProductInFloor(owner->idRow) : nullptr;
  if (unit) Steal(*unit, point->ReachFor(owner->idRow));
  co_await Seconds(1);
  if (unit) {
    unit->On();
    co_await Seconds(2);
    unit->Off();
    owner->cartEmptyProduct->Off();
    owner->cartHaveProduct->On();
  }
  BuyComplete();
}

void LiftingLiftingState::Steal(ProductItem& unit, AnimationClipCharacter reach) {
  owner->capsuleCollider->SetEnabled(true);
  // ShowMarker stands first so that the marker appears with or without the camera. It gives true
  // only when it was off, so the camera reports him once and not at each theft while the marker
  // stays lit.
  if (ShowMarker() && OwnedServices().isBuyCamera) LiftingEvent::IsSecurityArrested.Raise(*owner);
  LiftingEvent::StartLifting.Raise(owner);
  owner->SetTrigger(reach);

  unit.Object().SetParent(owner->cartHaveProduct);
  unit.Object().SetLocalPosition(kInTheCart);
  unit.Off();
  productItems.push_back(unit);
}

void LiftingLiftingState::BuyComplete() {
  onBuy = false;
  // Without the camera the marker and the alert last for one theft only, and he has to be noticed
  // again at the next. With it the marker stays on until his list is done.
  if (uiLifting->IsShown() && !OwnedServices().isBuyCamera) {
    uiLifting->Off();
    LiftingEvent::StartLifting.Raise(nullptr);
  }
  if (idProducts.empty()) uiLifting->Off();
  StartRoutine(idProducts.empty() ? MakeForTheDoor() : StartBuy());
}

Routine LiftingLiftingState::MakeForTheDoor() {
  co_await NextFrame();
  owner->SetTrigger(Walk_Hold_Bag);
  // Counted before ReturnProducts empties the list, since the gate still has to know whether he
  // stole anything.
  productCount = productItems.size();
  // A visit without a theft is taken back off the day's count.
  if (productCount == 0) --DataManager::Instance()->DayGameplayPrefs().cntLifting;
  co_await EndOfFrame();
  owner->StartRoutine(ReturnProducts());
  owner->SetTarget(
      PlayerValueManager::Instance()->doorMarket, [this] { StartRoutine(CheckAtTheDoor()); },
      kAtDoorSquared);
}

Routine LiftingLiftingState::CheckAtTheDoor() {
  co_await NextFrame();
  if (OwnedServices().isBuySecurityGate && productCount > 0) {
    owner->SetTrigger(Scare);
    ShowMarker();
    LiftingEvent::IsSecurityArrested.Raise(*owner);
    SoundAlarm(true);
    // He stands at the gate for this time and can still be caught. Leaving the state silences the
    // alarm, through OnExit.
    co_await Seconds(kAlarmSeconds);
  }
  owner->ChangeState(LiftingState::ExitMarket);
  LogEvent(event_analytics::shoplifting_arrested);
}

void LiftingLiftingState::IsArrested(LiftingManager& thief) {
  if (owner != Ref(thief)) return;
  onBuy = false;
  owner->StartRoutine(ReturnProducts());
}

// Run by the thief, since it outlasts this state. The goods go to their pool, never to a shelf.
Routine LiftingLiftingState::ReturnProducts() {
  // One unit a frame spreads the work. The test is repeated after each wait, so if an arrest on
  // the way to the door starts a second run, the two share what is left.
  while (!productItems.empty()) {
    productItems.front()->Despawn();
    productItems.pop_front();
    co_await NextFrame();
  }
}

bool LiftingLiftingState::ShowMarker() {
  if (uiLifting->IsShown()) return false;
  uiLifting->On();
  uiLifting->TweenAlpha();
  return true;
}

void LiftingLiftingState::SoundAlarm(bool on) {
  // Asking for the state it is already in does nothing, which lets OnExit switch it off without
  // knowing whether it ever rang.
  if (std::exchange(isAlarmOn, on) == on) return;
  if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlaySecurityGate(on);
}

void LiftingArrestedState::OnEnter() {
  // Caught on his way to the door, the walk's end would else run the door check: the alarm for a
  // thief already caught, and a second way out.
  owner->CancelWalk();
  owner->SetTrigger(Pee);
  AudioManager::Instance()->PlayOneShot("Punch");
  StartRoutine(DropLoot());
  // Set after DropLoot is started but before it is read, as that routine first waits a frame.
  // Rolls of 31 to 99 give cash, so 69 in 100 do.
  isCash = Random::Range(0, 100) > kHighestMcoinRoll;
  LogEvent(event_analytics::shoplifting_start_action);
  LogEvent(event_analytics::shoplifting_arrested);
}

Routine LiftingArrestedState::DropLoot() {
  co_await NextFrame();
  const int amount = Random::Pick(isCash ? kCashLoot : kMcoinLoot);
  co_await Seconds(kDropInterval);
  const Ref<DollarLiftingRaycast> loot =
      DollarLiftingRaycast::Drop(owner->Object().Position() + kUp);
  loot->SpawnMesh(amount, isCash);
  co_await NextFrame();
  loot->SetHighlight();

  const int pieces = Random::Range(1, kMostLitter + 1);
  for (int i = 0; i < pieces; ++i) {
    co_await Seconds(kDropInterval);
    SpawmObjectManager::Instance()->SpawnGarbageAtPosition(owner->Object().Position() + kUp);
  }
  // Makes up the rest of the 1.5 seconds, however much litter fell: three pieces have used 0.6 and
  // leave 0.9.
  co_await Seconds(kArrestSeconds - kDropInterval * (pieces + 1));
  owner->ChangeState(LiftingState::ExitMarket);
}

Routine LiftingExitMarketState::WalkAway() {
  const Graph& graph = *Graph::Instance();
  // Each thief leaves towards a drawn far node, and only at the end of that path does he go back
  // to the pool.
  co_await WalkPath(owner, graph.FindPath(graph.StoreNode(), graph.nodes.at(Graph::DrawFarNode())));
  owner->Despawn();
}

void LiftingRunState::OnEnter() {
  owner->SetTrigger(Walk_Hold_Bag);
  LiftingExitMarketState::OnEnter();
}

}  // namespace dunholt
