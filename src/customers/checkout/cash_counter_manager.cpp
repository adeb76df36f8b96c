/*
 * Takes customers from joining a queue to a booked sale, as a chain of routines. Joining or
 * leaving restarts a timed pass that sends those in line to their places; the first unloads once
 * it has arrived, scans move products from the rows into totalCash, and RemoveNPCPayment with a
 * callback books the result. Sales served by the player and by a cashier both end in Book.
 * npcConfigs decides who stands where, npcConfigsPayment who is served next, and isPayment holds
 * off a further unloading until it is cleared on removal.
 */
#include "customers/checkout/cash_counter_manager.h"

#include <algorithm>
#include <utility>

#include "customers/checkout/cash_register.h"
#include "customers/checkout/change.h"
#include "customers/checkout/conveyor.h"
#include "customers/checkout/counter_screens.h"
#include "customers/checkout/tip_jar.h"
#include "customers/npc/npc_config.h"
#include "customers/store/customer_points.h"
#include "customers/store/market_manager.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/collections.h"
#include "player/hands/ui_control_state_manager.h"
#include "player/hud/notices.h"
#include "player/player_value_manager.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"
#include "staff/hiring/cashier.h"
#include "stock/products/product_item.h"

namespace dunholt {
namespace {

constexpr int kCashPercent = 45;
constexpr int kLongestRun = 5;
// In the first lesson the third customer pays cash, with this much too much.
constexpr int kLessonCashCustomer = 2;
constexpr float kLessonChange = 1.2f;
// The player may leave between customers once this many of the lesson's have paid.
constexpr int kLessonSalesBeforeLeaving = 2;
// Out of 101; the others have the exact amount.
constexpr int kRoundAmountShare = 61;

constexpr float kPassRestartDelay = 0.1f;
constexpr float kPassLeadIn = 1;
constexpr float kPassStep = 0.25f;
constexpr float kNearSpotSquared = 0.35f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideRate = 5;
constexpr float kUnloadDelay = 0.5f;
constexpr float kHoldOutDelay = 0.1f;

constexpr float kCashierLeadIn = 0.5f;
constexpr float kCashierCashSeconds = 1;
constexpr float kCashierCardSeconds = 1.5f;

// In world space: moving any counter detaches every customer from its spot, and a detached
// customer's local position is its world one, so it would slide toward the origin.
Routine MoveToTarget(Ref<NpcConfig> npc) {
  npc->SetAnimation(AnimationClipCharacter::Idle_1);
  const double end = Time::RealNow() + kSlideSeconds;
  while (npc && npc->posWaitingForPayment && Time::RealNow() < end) {
    SceneObject& body = npc->Object();
    // Each frame covers five times the frame's length of what is left: 1/12 at 60 frames a second,
    // which leaves about 7% after half a second. The cap at 1 keeps a frame longer than 0.2
    // seconds from overshooting.
    body.SetPosition(Lerp(body.Position(), npc->posWaitingForPayment->Position(),
                          std::min(Time::Delta() * kSlideRate, 1.f)));
    co_await NextFrame();
  }
}

}  // namespace

// pre keeps what chance drew, not what is returned, so a flip does not end the run. Six cash draws
// after a card draw give five in cash and then a card, and if chance goes on drawing cash, each
// fifth one after that flips too. As pre starts as false, an opening run of cards flips at its
// fifth.
bool PaymentMethodDraw::Next(bool drawnCash) {
  cntDuplicate = drawnCash == pre ? cntDuplicate + 1 : 0;
  pre = drawnCash;
  if (cntDuplicate < kLongestRun) return drawnCash;
  cntDuplicate = 0;
  return !drawnCash;
}

void CashCounterManager::Created() {
  cashRegister = Get<CashRegister>();
  cashPaymentDisplay = GetInChildren<CashPaymentDisplay>(Inactive::Include);
  pointBuys = GetAllInChildren<CustomerPointBuy>();
  rowConveyors = GetAllInChildren<RowConveyor>();
  boxColliders = GetAllInChildren<BoxCollider>();
  std::erase_if(boxColliders, [this](const auto& box) { return &box->Object() != &Object(); });
}

void CashCounterManager::Shown() {
  Listen(GamePlayEvent::EnterPutDownCashier, &CashCounterManager::EnterMoveCashier);
  Listen(GamePlayEvent::ExitPutDownCashier, &CashCounterManager::ExitMoveCashier);
  Listen(GamePlayEvent::SellShelf, &CashCounterManager::ExitMoveCashier);
  Listen(GamePlayEvent::PayDone, &CashCounterManager::PlayerPayDone);
  Listen(GameEvent::OutCheckOut, &CashCounterManager::OutCheckout);
}

void CashCounterManager::SetCollidersEnabled(bool enabled) {
  for (const auto& collider : boxColliders) collider->SetEnabled(enabled);
}

// The queue.

void CashCounterManager::AddNPCPayment(NpcConfig& npc) {
  if (isFireMarket) return;
  npcConfigs.push_back(npc);
  npcConfigsPayment.push_back(npc);
  npc.isNpcPayment = isNpcPayment;
  npc.isGivingCash = DrawPaysCash();
  Check();
}

bool CashCounterManager::DrawPaysCash() {
  // The range is a multiple of 100, so each remainder is equally likely, and 0 to 44, or 45%, mean
  // cash before runs are broken.
  const bool isCash = methodDraw.Next(Random::Range(0, 10'000'000) % 100 < kCashPercent);
  if (GameManager::Instance()->CheckPayment1Complete()) return isCash;
  // During the lesson the draw is replaced: the first two customers and those after the third do
  // not pay cash.
  return cntTut++ == kLessonCashCustomer;
}

void CashCounterManager::RemoveNPCPayment(NpcConfig& npc, const Reaction& callback) {
  isPayment = false;
  if (std::erase(npcConfigs, Ref(npc)) > 0) {
    // Not the head: one leaving from further back would take the served customer out in his place.
    std::erase(npcConfigsPayment, Ref(npc));
    if (servedByCashier == Ref(npc)) servedByCashier = nullptr;
    Check();
  }
  if (callback) Book(callback);
}

void CashCounterManager::Check() {
  // Changes that come within 0.1 seconds of each other end in one pass. The first customer is
  // placed 0.1 + 1 + 0.25 = 1.35 seconds after the last change, each next one 0.25 later.
  cur.Stop();
  nextPass.Kill();
  nextPass = AfterReal(kPassRestartDelay, [this] { cur = StartRoutine(CheckPositionNPC()); });
}

Routine CashCounterManager::CheckPositionNPC() {
  co_await Seconds(kPassLeadIn);
  for (std::size_t i = 0;; ++i) {
    co_await Seconds(kPassStep);
    // Tested after the wait, since the list may have shrunk meanwhile.
    if (i >= npcConfigs.size()) co_return;
    Place(*npcConfigs[i], i);
  }
}

void CashCounterManager::Place(NpcConfig& npc, std::size_t position) {
  const bool hasSpot = position < pointBuys.size();
  SceneObject& place =
      hasSpot ? pointBuys[position]->Object() : MarketManager::Instance()->GetWaitingPoint();
  // A pass also visits customers who are already on their way; they are not sent off again.
  if (npc.GetTarget() != Ref(place)) {
    if (hasSpot) {
      npc.posWaitingForPayment = place;
      npc.isWaitingForPayment = true;
      npc.SetToPayment();
    } else {
      npc.SetTarget(place, true);
      npc.HoldWaiting();
    }
  }
  npc.stateNpcInMarket = StateNpcInMarket::waiting_payment;
}

Routine CashCounterManager::CheckDisWithTarget(Ref<NpcConfig> npc, std::function<void()> callback) {
  if (npc->isPayment) co_return;
  npc->SetAnimation(AnimationClipCharacter::Walk_Hold_Bag);
  // The limit is a squared distance, so arrival counts from about 0.59 units; MoveToTarget slides
  // the customer the rest of the way.
  co_await Until([npc] { return npc->HasReachedTarget(kNearSpotSquared); });
  if (callback) callback();
  npc->WaitingPayment();
  co_await MoveToTarget(npc);
}

bool CashCounterManager::IsHaveSlot() const {
  return std::ranges::any_of(pointBuys, [](const auto& spot) { return spot->IsNull(); });
}

void CashCounterManager::AddFirst(NpcConfig& npc) {
  if (!Contains(npcConfigs, Ref(npc))) npcConfigs.push_back(npc);
  Check();
}

void CashCounterManager::FireMarket(bool on) {
  isFireMarket = on;
  if (on) StopRoutines();
}

void CashCounterManager::RemoveNpcOnFireMarket(NpcConfig& npc) {
  if (std::erase(npcConfigs, Ref(npc)) == 0) return;
  npc.isPayment = false;
  isPayment = false;
}

// The conveyor.

void CashCounterManager::LoadProductsToCashier() {
  if (isPayment || npcConfigs.empty()) return;
  // Set before the wait in Unload, so further calls in that time start no second unloading.
  isPayment = true;
  StartRoutine(Unload());
}

Routine CashCounterManager::Unload() {
  co_await Seconds(kUnloadDelay);
  // The second in line may have got here first: unloaded now, the first would glide onto its spot
  // from across the room, through whatever stands between.
  co_await Until([this] {
    // An emptied queue has to end the wait too, as front() on it is undefined. The first is looked
    // up anew each time because the head may change meanwhile.
    if (npcConfigsPayment.empty()) return true;
    const NpcConfig& first = *npcConfigsPayment.front();
    return first.isPayment || (first.GetTarget() == Ref(pointBuys.front()->Object()) &&
                               first.HasReachedTarget(kNearSpotSquared));
  });
  if (npcConfigsPayment.empty()) co_return;
  const Ref<NpcConfig> npc = npcConfigsPayment.front();
  if (npc->isPayment) co_return;
  npc->LoadProductsToConveyor([npc] { npc->StartRoutine(MoveToTarget(npc)); });
  npc->isPayment = true;
}

void CashCounterManager::SetProductsToConveyor(ProductItem& productItem) {
  // Rows are filled in turn: with two of them, products go to 0, 1, 0, 1. The remainder is taken
  // before use because the index can have reached the count, and it needs at least one row.
  idRowConveyor %= rowConveyors.size();
  ++cntProduct;
  rowConveyors[idRowConveyor++]->InsertProductItem(productItem);
}

void CashCounterManager::ScanProducts(ProductItem& productItem) {
  if (!isNpcPayment) UIControlStateManager::Instance()->EnterPayment(false);
  for (const auto& row : rowConveyors) {
    row->RemoveProductItem(productItem, [&] { AddToTotal(productItem); });
  }
  // The first scan starts the one routine that waits for the rest; isScan keeps later scans from
  // starting more. A cashier's customer needs none, as AutoPayment calls OnActionPayment itself.
  if (!isNpcPayment && !isScan) StartRoutine(ScanFinish());
}

void CashCounterManager::AddToTotal(const ProductItem& productItem) {
  --cntProduct;
  totalCash += CheckoutPrice(productItem.id, productItem.profitValue);
  cashPaymentDisplay->SetValueToScreenScanProduct(totalCash, productItem.id,
                                                  productItem.profitValue);
}

Routine CashCounterManager::ScanFinish() {
  isScan = true;
  co_await Until([this] { return cntProduct <= 0; });
  co_await Seconds(kHoldOutDelay);
  if (!npcConfigs.empty()) npcConfigs.front()->OnActionPayment();
  isScan = false;
}

Ref<SceneObject> CashCounterManager::CheckHaveItemInConverroy() const {
  for (const auto& row : rowConveyors) {
    if (const Ref<ProductItem> head = row->GetProductItem()) return head->Object();
  }
  return {};
}

void CashCounterManager::OnPayment(bool on) {
  for (const auto& row : rowConveyors) row->ActiveEffectProduct(on);
}

// Paying.

void CashCounterManager::ShowInDisplay(bool isCash) {
  const float roundAmount = PlayerValueManager::Instance()->RandomPrice(totalCash);
  // Rolls 0 to 60 give the round amount and 61 to 100 the exact one, about 60% to 40%.
  const bool isExact = Random::Range(0, 101) >= kRoundAmountShare;
  float offered = isExact ? totalCash : roundAmount;
  // In the lesson a cash total of 7.30 is met with 8.50, so 1.20 is due, whatever was rolled.
  if (!GameManager::Instance()->CheckPayment1Complete()) offered = totalCash + kLessonChange;

  if (isCash) {
    cashPaymentDisplay->SetValueToScreenPaymentCash(offered, totalCash);
  } else {
    cashPaymentDisplay->SetValueToScreenPaymentCredit(totalCash);
  }
}

void CashCounterManager::PlayerPayDone() {
  if (playerPaying && !npcConfigs.empty()) npcConfigs.front()->OnExitMarket();
}

// Also stores the answer: Book later takes a passed check as the sign that the player served.
bool CashCounterManager::IsPaymentOK() { return isCheckPassed = cashPaymentDisplay->IsPayOK(); }

bool CashCounterManager::IsCreditOK() { return isCheckPassed = cashPaymentDisplay->IsCredit(); }

void CashCounterManager::Book(const Reaction& callback) {
  DataManager& data = *DataManager::Instance();
  // Read and cleared in one step, so the mark does not carry over to the next sale.
  const bool servedByPlayer = std::exchange(isCheckPassed, false);
  if (servedByPlayer && data.TutorialPrefs().payment1 >= kLessonSalesBeforeLeaving) {
    UIControlStateManager::Instance()->EnterPayment(true);
  }
  cashPaymentDisplay->ActiveComputerScanProduct();

  const float total = cashPaymentDisplay->total;
  // The player is credited the profit that the display holds, a cashier the full total, while
  // income grows by the total in both cases. A profit of -3 is raised as spending 3.
  const float credited = servedByPlayer ? cashPaymentDisplay->profit : total;
  data.DayGameplayPrefs().income += total;
  if (credited > 0) {
    GameEvent::ClaimCash.Raise(credited, nullptr);
    GameManager::Instance()->LogCashIn(total, "payment");
  } else {
    GameEvent::SpendMoney.Raise(-credited);
  }
  callback(cashPaymentDisplay->Happy());
  totalCash = 0;
}

void CashCounterManager::ClaimTip() {
  if (tipJar->Object().IsActive()) tipJar->Tip();
}

float CashCounterManager::GetTotal() const { return cashPaymentDisplay->total; }

float CashCounterManager::GetGiving() const { return cashPaymentDisplay->GetGiving(); }

// Who serves.

void CashCounterManager::SetIsPlayerPayment(bool taken) {
  isPlayerPayment = taken;
  if (taken && CheckHaveItemInConverroy()) PopupForceNotification::Show(NotiScript::scanProduct);
}

void CashCounterManager::SetNpcPayment(bool on) {
  if (isNpcPayment == on) return;
  isNpcPayment = on;
  // AddNPCPayment gives newcomers the flag; those already in line have to be told here.
  for (const auto& npc : npcConfigs) npc->isNpcPayment = on;
}

void CashCounterManager::CheckNPCPayment() { StartRoutine(NPCPayment()); }

Routine CashCounterManager::NPCPayment() {
  co_await Seconds(kCashierLeadIn);
  if (!isNpcPayment || npcConfigsPayment.empty()) co_return;
  const Ref<NpcConfig> npc = npcConfigsPayment.front();
  // One still on its way would pay for nothing, and one already served would pay twice; the first
  // asks again once it has unloaded.
  if (!npc->LoadProductToConveyor() || servedByCashier == npc) co_return;
  servedByCashier = npc;
  if (cashRegister->cashier) cashRegister->cashier->Payment();
  co_await AutoPayment(cashRegister->GetNPCPaymentSpeed(), npc);
}

Routine CashCounterManager::AutoPayment(float speed, Ref<NpcConfig> npc) {
  // Goes on until no row has a product, so a scan has to take its product off the row in the end.
  // With speed 1, three scans and a card, the customer leaves after 3 + 1 + 1.5 = 5.5 seconds.
  while (const Ref<SceneObject> product = CheckHaveItemInConverroy()) {
    product->Get<ProductRaycast>()->ScanProduct();
    co_await Seconds(speed);
  }
  npc->OnActionPayment();
  co_await Seconds(speed);
  npc->AutoPay();
  // Not awaited, so it runs beside the wait below rather than lengthening it.
  if (npc->isGivingCash) StartRoutine(PayChange(speed));
  co_await Seconds(npc->isGivingCash ? kCashierCashSeconds : kCashierCardSeconds);
  npc->OnExitMarket();
  if (cashRegister->cashier) cashRegister->cashier->EndPayment();
}

Routine CashCounterManager::PayChange(float speed) {
  co_await Seconds(speed);
  for (const CashItemInfo& piece : CashPayManager::GetListChange(GetGiving())) {
    GiveChange(piece, *cashRegister->cashierTrans, *this);
  }
}

}  // namespace dunholt
