/*
 * Keeps the guard's hire in the save and turns it into his state in the scene. A hire is recorded
 * first and shown second, so it holds even if his model has yet to load: DisplayLoaded then picks
 * Idle or None from the save. Once on duty, he answers an arrest event by chasing the thief it
 * names.
 */
#include "staff/security/security_manager.h"

#include "engine/physics/collider.h"
#include "framework/events/staff_events.h"
#include "framework/utils/transform_extension.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"
#include "staff/lifting/lifting_manager.h"

namespace dunholt {
namespace {

constexpr int kPaidMinutes = 840;
constexpr int kFreeMinutes = 600;

ServicePrefs& Services() { return DataManager::Instance()->ServicePrefs(); }

}  // namespace

// A reference into the save itself, so writing to it changes the stored flag. Minutes works the
// same way.
bool& UiNotiSecurity::IsHired() { return Services().isActiveSecurityStaff; }

int& UiNotiSecurity::Minutes() { return Services().timeRemainingSecurity; }

bool UiNotiSecurity::IsPermanent() { return Services().isBuySecurityStaff; }

int SecurityManager::ShiftLength(RentCashierType type) {
  return type == RentCashierType::Coint ? kPaidMinutes : kFreeMinutes;
}

void SecurityManager::RecordHire(RentCashierType type) {
  ServicePrefs& services = Services();
  // A permanent hire leaves the remaining minutes as they were; any other sets them to a full
  // shift, without adding what was left.
  if (type == RentCashierType::IAP) {
    services.isBuySecurityStaff = true;
  } else {
    services.timeRemainingSecurity = ShiftLength(type);
  }
  services.isActiveSecurityStaff = true;
}

bool SecurityManager::IsOnDuty() {
  return Services().isBuySecurityStaff || Services().isActiveSecurityStaff;
}

void SecurityManager::Created() {
  Actor::Created();
  capsuleCollider->SetEnabled(false);
  uiNotiSecurity->Init();
}

void SecurityManager::Shown() {
  Listen(LiftingEvent::IsSecurityArrested, &SecurityManager::SecurityArrested);
}

void SecurityManager::DisplayLoaded(SceneObject& model) {
  setup = model.GetInChildren<SecuritySetup>();
  ChangeState(IsOnDuty() ? SecurityState::Idle : SecurityState::None);
}

void SecurityManager::ActiveSecurity(RentCashierType type) {
  RecordHire(type);
  // Without his model there is no weapon to put away yet: he reads the save when it arrives.
  if (animator) ChangeState(SecurityState::Idle);
  uiNotiSecurity->Init();
}

// A thief who has been caught already, or has gone back to the pool, would else be chased again.
void SecurityManager::SecurityArrested(LiftingManager& thief) {
  if (CurrentState() == SecurityState::None || !thief.CanBeArrested()) return;
  // Set before the state changes, so that Slash has its target from the start.
  quarry = thief;
  ChangeState(SecurityState::Slash);
}

void SecurityManager::SetWeapon(bool inHand) {
  setup->weapon->SetParent(inHand ? setup->posWeaponInHand : setup->posWeaponDefault);
  ResetLocal(*setup->weapon);
}

void SecurityGate::Created() { SetActive(Services().isBuySecurityGate); }

}  // namespace dunholt
