/*
 * Seats the hired cashiers at the checkout registers, counts their paid minutes down while the
 * store is open, and saves the registers. On load the manager spawns a register for each record,
 * lists it and lets it seat its cashier, then later moves or boxes those that stand badly. A hire
 * comes as an event, and only the register whose idInScene equals CashierManager::activeCashier
 * takes it. Both routes meet in SpawnCashier, whose callback starts the work or the walk to the
 * seat. cashierID and cashierTimeRemain tell whether a register is free or staffed, so they change
 * together.
 */
#include "customers/checkout/cash_register.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>
#include <utility>

#include "customers/checkout/cash_counter_manager.h"
#include "customers/checkout/cash_counter_raycast.h"
#include "customers/checkout/tip_jar.h"
#include "customers/store/market_manager.h"
#include "engine/core/log.h"
#include "engine/scene/pool.h"
#include "engine/ui/text.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/waiting.h"
#include "player/hands/ui_control_state_manager.h"
#include "player/hud/notices.h"
#include "shell/config/config_gameplay.h"
#include "shell/config/product_container.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/world_prefs.h"
#include "staff/hiring/cashier.h"
#include "stock/delivery/delivery_controller.h"
#include "stock/placement/restored_spot.h"
#include "stock/placement/shelf_movement.h"

namespace dunholt {
namespace {

constexpr float kMarketPrice = 1000;
constexpr float kWarnBelowMinutes = 100;
constexpr float kWarningSeconds = 5;
constexpr float kTakeOverDelay = 0.5f;
// The free cashier is the permanent one on trial.
constexpr int kFreeCashier = 3;
// A cashier seated again from the save scans at a third of his speed class, with no floor.
constexpr float kReseatedSpeedFactor = 0.333f;
// Lies between the two special values of cashierTimeRemain, -99 for a permanent cashier and -1 for
// none, so that one comparison picks out the permanent one.
constexpr float kForeverBelow = -90;

CashRegisterContainerPrefs& Saved() {
  return DataManager::Instance()->CashRegisterContainerPrefs();
}

}  // namespace

// Only updates a record that is already there. A register whose record was deleted can still call
// SaveData without bringing it back, and a new one must have its record added first.
void DataManager::SaveCashResgiterData(CashRegister& cashRegister) {
  auto& records = CashRegisterContainerPrefs().cashRegisterDataContainer;
  if (CashRegisterDTO* dto = records.Find(CashRegisterKey(cashRegister.id))) {
    CashRegisterToCashRegisterDTO(*dto, cashRegister);
  }
}

void DataManager::DeleteCashierData(CashRegister& cashRegister) {
  CashRegisterContainerPrefs().cashRegisterDataContainer.Erase(CashRegisterKey(cashRegister.id));
}

void DataManager::CashRegisterToCashRegisterDTO(CashRegisterDTO& dto, CashRegister& cashRegister) {
  dto.id = cashRegister.id;
  dto.cashierID = cashRegister.cashierID;
  dto.cashierTimeRemain = cashRegister.cashierTimeRemain;
  dto.cashierName = cashRegister.cashiName;
  // While nobody is hired here, the unknown cashier is written over the empty fields just copied,
  // so saving does not wipe him. Once IsStaffed is true, the hired cashier's own values stand.
  if (const auto& unknown = cashRegister.unknownCashier; unknown && !cashRegister.IsStaffed()) {
    dto.cashierID = unknown->id;
    dto.cashierTimeRemain = unknown->timeRemain;
    dto.cashierName = unknown->name;
  }
  dto.position = cashRegister.Object().Position();
  dto.rotation = cashRegister.Object().Rotation();
}

void DataManager::CashRegisterDTOToCashRegister(const CashRegisterDTO& dto,
                                                CashRegister& cashRegister) {
  cashRegister.id = dto.id;
  cashRegister.cashierID = dto.cashierID;
  cashRegister.cashierTimeRemain = dto.cashierTimeRemain;
  cashRegister.cashiName = dto.cashierName;
  cashRegister.Object().SetPosition(dto.position);
  cashRegister.Object().SetRotation(dto.rotation);
}

void CashRegister::Shown() {
  Listen(GamePlayEvent::RentCashier, &CashRegister::CheckSpawnCashier);
  Listen(GamePlayEvent::OpenOrCloseMarket, &CashRegister::OpenOrCloseMarket);
  Listen(GameEvent::CompleteTut, &CashRegister::CheckArrowTut);
  Listen(GamePlayEvent::UpdateMissionProcess, &CashRegister::CheckShowTipJar);
  Listen(GameEvent::OutCheckOut, &CashRegister::CheckCashierWaiting);
  marketPrice = kMarketPrice;
  CheckArrowTut();
  StartRoutine(WaitForEndOfFrame([this] { CheckShowTipJar(MissionId::kLevel, 0); }));
}

void CashRegister::SaveData() { DataManager::Instance()->SaveCashResgiterData(*this); }

void CashRegister::CheckArrowTut() {
  arrowTut->SetActive(IsCounterLessonDue());
  if (IsCounterLessonDue()) GamePlayEvent::RotateTarget.Raise(camViewTutTrans, true);
}

void CashRegister::CheckShowTipJar(int missionId, int /*count*/) {
  if (missionId != MissionId::kLevel) return;
  tipJar->SetActive(DataManager::Instance()->UserPrefs().level >=
                    ConfigExtension::GetConfigGameplay().levelShowTip);
}

void CashRegister::CheckCashier() {
  CheckShowTipJar(MissionId::kLevel, 0);
  if (cashierID == kNoCashier) return;
  const Ref<CashierManager> manager = CashierManager::Instance();
  if (manager && !manager->HasStat(cashierID)) {
    // Staffed by nobody, the register refused the player and kept its queue for ever, so the store
    // never emptied: it plays as free, and its record keeps him, whom a newer table may know.
    Log::Warning("{} has a cashier {} whom no record describes", Object().name, cashierID);
    // Copied out before the fields are reset. With cashierTimeRemain back at -1 the register is
    // unstaffed, which is what makes the next save write these values.
    unknownCashier = UnknownCashier{cashierID, cashierTimeRemain, std::move(cashiName)};
    cashierID = kNoCashier;
    cashierTimeRemain = kNoCashier;
    cashiName.clear();
    return;
  }
  // Passing the seat itself as the spawn point tells SpawnCashier that he is at his place already,
  // so he starts work without a walk.
  StartRoutine(SpawnCashier(cashierID, cashiName, cashierTrans, [this] { ActiveCashier(); }));
}

void CashRegister::CheckSpawnCashier(const CashierStat& cashierStat, const std::string& cashierName,
                                     int idSpawn) {
  const Ref<CashierManager> manager = CashierManager::Instance();
  // A second hire before the first one appears would seat two cashiers here.
  if (!IsFree() || cashier) return;
  if (!manager || idInScene != manager->activeCashier) return;
  // IsFree stays false while this handle runs, which covers the wait to the end of the frame,
  // before cashierID is set.
  arriving = StartRoutine(SpawnCashier(cashierStat.id, cashierName, manager->PointSpawn(idSpawn),
                                       [this] { SendHiredCashier(); }));
}

// The id and the name are taken by value because the routine sleeps first, and the event's
// arguments may be gone when it wakes. The stat is looked up again by id after the wait.
Routine CashRegister::SpawnCashier(int statId, std::string cashierName,
                                   Ref<SceneObject> spawnTransform,
                                   std::function<void()> callback) {
  co_await EndOfFrame();
  const Ref<CashierManager> manager = CashierManager::Instance();
  if (!manager || !spawnTransform) co_return;
  const CashierStat& stat = manager->Stat(statId);
  SceneObject& body = Pool::Named(Cashier::kPool)
                          .Spawn(fmt::format("Char_Cashier_{}", statId), spawnTransform->Position(),
                                 spawnTransform->Rotation());
  cashier = body.Get<Cashier>();
  if (!cashier) co_return;
  cashier->LoadStat(stat, cashierName);
  // Set after LoadStat, and for new hires as well as reseated cashiers. A speed class of 3 gives 3
  // * 0.333, about 1 second per product.
  cashier->paymentSpeed = static_cast<float>(stat.orderSpeed) * kReseatedSpeedFactor;
  // A new hire finds no cashier here and gets the full shift from his stat. One restored or handed
  // over arrives with cashierID set and keeps his minutes: 40 left stay 40.
  if (cashierID == kNoCashier) {
    cashierID = statId;
    cashierTimeRemain = stat.timeWork;
    cashiName = cashierName;
  }
  unknownCashier.reset();
  cashier->working = false;
  if (spawnTransform == cashierTrans) {
    body.SetParent(cashierTrans);
    body.SetLocalPosition(kZero);
    body.SetLocalRotation(kNoRotation);
    cashier->working = true;
  }
  cashier->infor->SetActive(IsStaffed());
  cashier->arrow->Off();
  cashier->timeRemain->Object().SetActive(cashierTimeRemain > 0);
  cashier->timeRemain->SetText(ShiftText(static_cast<int>(cashierTimeRemain)));
  cashier->foreverText->SetActive(cashierTimeRemain < kForeverBelow);
  SaveData();
  callback();
}

void CashRegister::SendHiredCashier() {
  idCashierCurrent = cashierID == kFreeCashier ? 0 : cashierID;
  // A player in the middle of a payment keeps the counter. The cashier waits aside, and the flag
  // lets CheckCashierWaiting send him on when the checkout is left.
  if (UIControlStateManager::Instance()->currentState == UIControlState::payment) {
    cashierWatingInCheckout = true;
    cashier->MoveToDesination(MarketManager::Instance()->cashierWaitingTransform, true, false);
    return;
  }
  Saved().GetCashierIAP();  // counts the permanent cashiers anew
  SendCashierToSeat();
}

void CashRegister::SendCashierToSeat() {
  if (cashier) cashier->MoveToDesination(cashierTrans, false, true);
}

void CashRegister::CheckCashierWaiting() {
  // The flag picks out the register whose cashier was told to wait. Reading it clears it, so a
  // later exit does not send him a second time.
  if (!cashier || !std::exchange(cashierWatingInCheckout, false)) return;
  if (idCashierCurrent == kNoCashier) return;
  StartRoutine(WaitForSeconds(kTakeOverDelay, [this] { SendCashierToSeat(); }));
}

void CashRegister::ActiveCashier() {
  if (!cashier) return;
  cashier->On();
  cashier->working = true;
  cashier->SetActivePhysic(false);
  showNoti = false;
  // No paid minute passes while the store is closed; OpenOrCloseMarket starts the count at
  // opening.
  if (DataManager::Instance()->DayGameplayPrefs().open) StartCountdown();
  // Seated with no minutes left and nobody to finish, he leaves at the end of this frame: switched
  // over after the countdown had handed it back, the counter went on selling with nobody at it.
  if (leaving) return;
  cashCounterManager->SetNpcPayment(true);
  cashCounterManager->CheckNPCPayment();
}

float CashRegister::GetNPCPaymentSpeed() const { return cashier ? cashier->paymentSpeed : 1; }

void CashRegister::OpenOrCloseMarket(bool open) {
  if (open) {
    StartCountdown();
  } else {
    countdownRoutine.Stop();
  }
  SaveData();
}

void CashRegister::StartCountdown() {
  if (countdownRoutine.IsRunning() || !cashier) return;
  // Both special values are below zero, so the countdown would take them for a finished shift and
  // dismiss a permanent cashier.
  if (cashierTimeRemain == kNoCashier || cashierTimeRemain == kPermanent) return;
  countdownRoutine = StartRoutine(CountDownCashierTime());
}

// With 2 minutes left it waits twice and then lets him go. With 0 it skips the loop unless he is
// serving, and then it looks again after each further minute.
Routine CashRegister::CountDownCashierTime() {
  Pulse minute(ConfigExtension::GetConfigGameplay().SecondsPerGameMinute());
  // The customer in service is served to the end.
  while (cashierTimeRemain > 0 || (cashier && cashier->paying)) {
    co_await minute.Next();
    CountOneMinute();
  }
  // Set before the counter is handed back, since ActiveCashier reads it right after starting this
  // routine. The wait below lets that call finish while the cashier still exists.
  leaving = true;
  cashCounterManager->SetNpcPayment(false);
  co_await EndOfFrame();
  ReleaseCashier();
}

void CashRegister::CountOneMinute() {
  // Stops at 0, as one more step would give -1, which is kNoCashier, and the register would look
  // unstaffed while he still serves his last customer.
  cashierTimeRemain = std::max(cashierTimeRemain - 1, 0.f);
  // The notice comes on the step from 100 to 99, or on the first minute of a shorter shift. The
  // flag keeps it from coming again every minute.
  if (cashierTimeRemain < kWarnBelowMinutes && !std::exchange(showNoti, true)) {
    PopupNotification::Show(NotiScript::cashierTimeEnd, kWarningSeconds);
  }
  if (cashier) cashier->timeRemain->SetText(ShiftText(static_cast<int>(cashierTimeRemain)));
  SaveData();
}

void CashRegister::ReleaseCashier() {
  leaving = false;
  showNoti = false;
  // Cleared before GetNewActiveCashier runs, which counts this register as free only when
  // cashierID is -1. The save then files the post as empty.
  cashierID = kNoCashier;
  cashierTimeRemain = kNoCashier;
  SaveData();
  if (cashier) Pool::Named(Cashier::kPool).Despawn(cashier->Object());
  cashier = nullptr;
  if (CashRegisterManager::Instance()->GetNewActiveCashier()) {
    if (const Ref<CashierManager> manager = CashierManager::Instance()) manager->LoadAllCashier();
  }
}

CashRegister& CashRegisterManager::Spawn(Vec3 position, Quat rotation) {
  return *Pool::Named("Shelves").Spawn("Cashier", position, rotation, Object()).Get<CashRegister>();
}

void CashRegisterManager::LoadAllCashRegister() {
  for (const auto& [key, dto] : Saved().cashRegisterDataContainer) {
    CashRegister& cashRegister = Spawn(dto.position, dto.rotation);
    DataManager::CashRegisterDTOToCashRegister(dto, cashRegister);
    UpdateCashRegisterInfor(cashRegister);
    cashRegister.CheckCashier();
  }
  // Passed as a copy, because packing a register away erases it from cashRegisters while the
  // routine is still going through them.
  StartRoutine(MoveStraysOutOfTheWay(cashRegisters));
}

// A damaged record can stand a register in a doorway, a wall or another fixture, or outside the
// world. That is judged once the rest of the store has come back and opened, after the decorations
// and before the shelves.
Routine CashRegisterManager::MoveStraysOutOfTheWay(std::vector<Ref<CashRegister>> restored) {
  co_await Until(IsStoreLaidOut);
  co_await EndOfFrame();
  co_await NextFrame();
  std::vector<Ref<CashRegister>> boxed;
  KeepStraysOutOfTheWay(restored, [&](CashRegister& till) {
    if (!KeepOutOfTheWay(till)) boxed.emplace_back(till);
  });
  // A register packed back into its box took its cashier's paid time with it. The cashier goes on
  // at a register that stays, once every register has been judged.
  for (const Ref<CashRegister>& till : boxed) {
    const bool kept = HandOverCashier(*till);
    TellPackedAway(kept ? NotiScript::itemReturnedBox : NotiScript::itemReturnedBoxCashierGone);
  }
}

bool CashRegisterManager::KeepOutOfTheWay(CashRegister& cashRegister) {
  if (MoveWhereItFits(*cashRegister.Get<ShelfMovement>(), "register")) {
    cashRegister.SaveData();
    return true;
  }
  SceneObject& object = cashRegister.Object();
  const Ref<DeliveryController> delivery = DeliveryController::Instance();
  if (const Ref<MarketManager> market = MarketManager::Instance()) {
    market->RemoveCashCounter(*cashRegister.cashCounterManager);
  }
  DataManager::Instance()->DeleteCashierData(cashRegister);
  RemoveCashRegister(cashRegister);
  if (delivery) delivery->SpawnAFurnitureBox(TypeContain::Cash_register, ShelfSize::None);
  object.Off();
  return false;
}

bool CashRegisterManager::HandOverCashier(CashRegister& from) {
  if (!from.IsStaffed()) return true;
  if (from.cashier) Pool::Named(Cashier::kPool).Despawn(from.cashier->Object());
  from.cashier = nullptr;
  const auto free = std::ranges::find_if(
      cashRegisters, [](const Ref<CashRegister>& other) { return other && other->IsFree(); });
  // A cashier who stays for good is seated again from the hiring screen, at no cost.
  if (free == cashRegisters.end()) return from.cashierTimeRemain < CashRegister::kNoCashier;
  CashRegister& to = **free;
  to.cashierID = from.cashierID;
  to.cashierTimeRemain = from.cashierTimeRemain;
  to.cashiName = from.cashiName;
  to.SaveData();
  to.CheckCashier();
  if (!GetNewActiveCashier()) {
    if (const Ref<CashierManager> hiring = CashierManager::Instance()) hiring->DespawnCashier();
  }
  return true;
}

CashRegister& CashRegisterManager::CreatNewCashRegister(Vec3 position, Quat rotation) {
  CashRegister& cashRegister = Spawn(position, rotation);
  cashRegister.id = Saved().cashRegisterCount++;
  UpdateCashRegisterInfor(cashRegister);
  // SaveData only fills a record that exists, so an empty one goes in first, under the name
  // UpdateCashRegisterInfor has just made from the id.
  Saved().cashRegisterDataContainer.Add(cashRegister.Object().name, {});
  cashRegister.SaveData();
  return cashRegister;
}

void CashRegisterManager::UpdateCashRegisterInfor(CashRegister& cashRegister) {
  cashRegister.Object().name = DataManager::CashRegisterKey(cashRegister.id);
  cashRegisters.push_back(cashRegister);
  UpdateIDCashierInScene();
}

void CashRegisterManager::UpdateIDCashierInScene() {
  const Ref<CashierManager> manager = CashierManager::Instance();
  int number = 0;
  for (const auto& cashRegister : cashRegisters) {
    cashRegister->idInScene = ++number;
    if (manager && cashRegister->IsFree()) manager->activeCashier = number;
  }
}

// Sets where the next hire goes as well as answering whether there is a place, so it has to run
// after a change to who is free.
bool CashRegisterManager::GetNewActiveCashier() {
  const auto free = std::ranges::find_if(cashRegisters, [](const auto& cashRegister) {
    return cashRegister && cashRegister->IsFree();
  });
  const int found = free == cashRegisters.end() ? CashierManager::kNoRegister : (*free)->idInScene;
  if (const Ref<CashierManager> manager = CashierManager::Instance()) {
    manager->activeCashier = found;
  }
  return found != CashierManager::kNoRegister;
}

void CashRegisterManager::RemoveCashRegister(CashRegister& cashRegister) {
  // The remaining registers keep their numbers until the next one is listed. Hires are matched by
  // idInScene, not by position, so a gap does not misdirect them.
  std::erase(cashRegisters, Ref(cashRegister));
  // It may have been the one that the next hire was to go to.
  GetNewActiveCashier();
}

}  // namespace dunholt
