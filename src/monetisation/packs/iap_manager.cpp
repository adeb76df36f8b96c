/*
 * Carries a buy request to the pack service and a granted pack back to the player. Both Buy
 * overloads end in Request, which keeps the pack id in `waiting` until a refusal arrives or
 * GrantInStore is about to hand the pack over.
 */
#include "monetisation/packs/iap_manager.h"

#include "monetisation/packs/pack_grant_processor.h"
#include "services/analytics.h"
#include "services/pack_service.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "stock/delivery/delivery_controller.h"

namespace dunholt {
namespace {

void GrantByBatch(EntitlementType type) {
  PackGrantProcessor::Instance()->GrantBatch({EnumName(type)});
}

}  // namespace

void IAPManager::Buy(EntitlementType type) {
  Request(EnumName(type), [type] { GrantByBatch(type); });
}

void IAPManager::Buy(EntitlementType type, Component& row, Callback grant) {
  // `grant` may use the row, so the row is tested when the pack is handed over and not when the
  // button is pressed. If it is gone or hidden, a batch grants the pack instead.
  Request(EnumName(type), [type, row = Ref(row), grant = std::move(grant)] {
    row && row->IsShown() ? grant() : GrantByBatch(type);
  });
}

void IAPManager::Request(const std::string& packId, Callback grant) {
  if (!waiting.insert(packId).second) return;
  PackService::Instance().Request(packId, *this, [this, packId, grant](bool granted) {
    if (granted) {
      StartRoutine(GrantInStore(packId, grant));
    } else {
      // A refusal frees the id, so that the pack can be asked for again.
      waiting.erase(packId);
    }
  });
}

// A slow answer may find the player in another scene, where no box or staff could arrive.
Routine IAPManager::GrantInStore(std::string packId, Callback grant) {
  // The id stays in `waiting` meanwhile, so a repeated request is still ignored. The parameters
  // are copies because the routine outlives the callback that started it.
  co_await Until([] { return static_cast<bool>(DeliveryController::Instance()); });
  waiting.erase(packId);
  DataManager::Instance()->UserPrefs().buyInApp = true;
  grant();
}

void IAPManager::SendEventIAPShow(std::string_view name, ActionIAP action) {
  AnalyticsService::Instance().LogEvent(
      "iap_show", {{"product_name", name}, {"status_show", EnumName(action)}});
}

}  // namespace dunholt
