#include "staff/spawm_object_manager.h"

#include "engine/storage/preferences.h"
#include "framework/events/game_play_event.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"
#include "staff/cleaner/cleaner_manager.h"
#include "staff/litter/garbage.h"
#include "staff/security/security_manager.h"
#include "staff/stocker/shelf_shocker.h"

namespace dunholt {
namespace {

constexpr char kExtinguishersKey[] = "FireExitingAmount";
constexpr int kCleanerLevel = 5;
constexpr int kStockerLevel = 11;

}  // namespace

int SpawmObjectManager::FireExitingAmount() { return Preferences().GetInt(kExtinguishersKey, 0); }

void SpawmObjectManager::SetFireExitingAmount(int amount) {
  Preferences().SetInt(kExtinguishersKey, amount);
  DataManager::Instance()->OnSaveData();
}

void SpawmObjectManager::Shown() {
  // On the guard's behalf: a pack can hire him while he is still hidden, and would else be lost.
  Listen(GamePlayEvent::HireSecurity,
         [this](RentCashierType type) { securityManager->ActiveSecurity(type); });
}

void SpawmObjectManager::Started() {
  DataManager& data = *DataManager::Instance();
  const WarehousePrefs& warehouse = data.WarehousePrefs();
  const int level = data.UserPrefs().level;
  // Also once hired: a stocker granted below that level without the service (a gift code, a reward)
  // would else be gone from the store at the next start.
  if (warehouse.isBuyService || warehouse.isBuyStaff || level >= kStockerLevel) SpawnStaffLineUp();
  if (level >= kCleanerLevel) SpawnCleaner();
  if (data.ServicePrefs().isBuyServiceSecurityStaff) SpawnSecurity();
}

void SpawmObjectManager::GrantShocker() {
  DataManager::Instance()->WarehousePrefs().isBuyStaff = true;
  const Ref<SpawmObjectManager> spawner = Instance();
  if (!spawner) return;
  spawner->SpawnStaffLineUp();
  spawner->shelfShocker->ActiveShocker();
}

void SpawmObjectManager::SpawnStaffLineUp() { shelfShocker->On(); }

void SpawmObjectManager::SpawnCleaner() { cleanerManager->On(); }

void SpawmObjectManager::SpawnSecurity() { securityManager->On(); }

void SpawmObjectManager::ActiveSecurityGate() {
  GamePlayEvent::BuildNavMesh.Raise();
  securityGate->On();
}

void SpawmObjectManager::SpawnGarbageAtPosition(Vec3 position) {
  GarbageRaycast::Drop(position, Object());
}

}  // namespace dunholt
