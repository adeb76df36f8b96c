/*
 * Turns a list of pack keys into effects, a sum of currencies and a reward dialog. GrantBatch runs
 * each known key through Calculator, which adds up its bundle, applies its effects and notes the
 * items to list. The sum is then stored as pending and PopupRewardIAP opens. The dialog reads the
 * amounts from the save, not from the batch, and Claim empties them and passes them on through
 * events.
 */
#include "monetisation/packs/pack_grant_processor.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particles.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "monetisation/startup/popup_startup.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"
#include "shell/save/world_prefs.h"
#include "staff/hiring/cashier.h"
#include "staff/security/security_manager.h"
#include "staff/spawm_object_manager.h"

namespace dunholt {
namespace {

using enum EntitlementType;

// In the order of the dialog's first rows.
struct PendingCurrency {
  float PackPrefs::*amount;
  Event<float, Ref<SceneObject>>* claim;
};
constexpr std::array<PendingCurrency, 3> kPending{{{&PackPrefs::cash, &GameEvent::ClaimCash},
                                                   {&PackPrefs::mcoin, &GameEvent::ClaimMCoin},
                                                   {&PackPrefs::ticket, &GameEvent::ClaimTicket}}};

std::vector<EntitlementType> ItemsListedFor(EntitlementType type,
                                            const std::vector<EntitlementType>& listed) {
  switch (type) {
    case noads_01:
      return {noads_01};
    case noads_02:
    case noads_03:
      // The three ad packs share the row of noads_01, so it is not added again if an earlier key
      // has listed it. A repeat would do no harm, as Init only asks whether the count is above 0.
      if (std::ranges::count(listed, noads_01) > 0) return {};
      return {noads_01};
    case vip_pack:
      return {freedelivery, noads_01, cashier};
    case cashier:
    case free_tax:
    case freedelivery:
    case staff:
    case security:
      return {type};
    default:
      return {};
  }
}

void PassStartupRow(EntitlementType type) {
  // startup_2 is pack 2 and moves the progress to 2 * kRowsPerPack + 1, the row after its own. The
  // maximum keeps a lower pack granted later from moving it back.
  const int pack = static_cast<int>(type) - static_cast<int>(startup_1) + 1;
  int& next = DataManager::Instance()->StartupPrefs().currentProcess;
  next = std::max(next, pack * PopupStartup::kRowsPerPack + 1);
}

}  // namespace

void PackGrantProcessor::GrantBatch(const std::vector<std::string>& keys) {
  // The processor outlives the batch, so what the last one left must go first.
  giveEntitlement.clear();
  totals = {};
  for (const std::string& key : keys) {
    if (const auto type = ParseEnum<EntitlementType>(key)) Calculator(*type);
  }
  // Stored before the dialog opens, because Init reads the amounts from the save. A batch with
  // neither currencies nor listed items opens no dialog.
  Grants::AddPending(totals);
  if (totals != Bundle{} || !giveEntitlement.empty()) PopupRewardIAP::Show(giveEntitlement);
}

void PackGrantProcessor::Calculator(EntitlementType type) {
  Log::Info("{}", EnumName(type));
  // Taken before the effects, so the order of keys counts: noads_03 and then vip_pack makes 600 +
  // 600 = 1200 cash, while vip_pack first makes 0 + 600 = 600 for a player who owned neither
  // NoAds2 nor NoAds3.
  const Bundle bundle = BundleOf(type);
  totals = {totals.cash + bundle.cash, totals.mcoin + bundle.mcoin, totals.ticket + bundle.ticket};
  ApplyEffects(type);
  std::ranges::copy(ItemsListedFor(type, giveEntitlement), std::back_inserter(giveEntitlement));
}

void PackGrantProcessor::ApplyEffects(EntitlementType type) {
  for (const PackType pack : EnumValues<PackType>()) {
    if (pack == PackType::None || EntitlementOf(pack) != type) continue;
    ApplyPack(pack);
    // Raised once the pack is applied: listeners of the VIP pack would otherwise find it unowned
    // and keep offering it.
    return GameEvent::BuyPack.Raise(pack);
  }
  DataManager& data = *DataManager::Instance();
  // Relies on startup_1 to startup_4 standing next to each other in EntitlementType, as does the
  // subtraction in PassStartupRow.
  if (type >= startup_1 && type <= startup_4) {
    PassStartupRow(type);
  } else if (type == tip_reward) {
    Grants::DeliverRandomProducts(kTipPackBoxes);
  } else if (type == cashier) {
    // The count goes up even where there is no CashierManager; only the renting is skipped then.
    ++data.CashRegisterContainerPrefs().countCashierIAPMax;
    if (const Ref<CashierManager> cashiers = CashierManager::Instance()) cashiers->RentIAP();
  } else if (type == staff) {
    SpawmObjectManager::GrantShocker();
  } else if (type == security) {
    // Upstairs nobody hears the event.
    SecurityManager::RecordHire(RentCashierType::IAP);
    GamePlayEvent::HireSecurity.Raise(RentCashierType::IAP);
  }
}

void EntitlementIAP::SetText(std::string_view text) { entitlementText->SetText(text); }

void PopupRewardIAP::Show(std::vector<EntitlementType> entitlementTypes) {
  // The list must be in place before the dialog is shown, since Init chooses its rows from it.
  Prepare().entitlementTypes = std::move(entitlementTypes);
  Popup::Show();
}

void PopupRewardIAP::Created() {
  Popup::Created();
  claimButton->onClick.Subscribe(*this, &PopupRewardIAP::Claim);
}

void PopupRewardIAP::Init() {
  Popup::Init();
  for (const Ref<EntitlementIAP>& row : entitlementIAPs) {
    // This also switches the currency rows off unless listed, so the loop below, which turns on
    // those with an amount, has to follow it. The first three rows must be cash, mcoin and
    // tickets, as in kPending.
    row->SetActive(std::ranges::count(entitlementTypes, row->entitlementType) > 0);
  }
  for (std::size_t i = 0; i < kPending.size(); ++i) {
    const float amount = DataManager::Instance()->PackPrefs().*kPending[i].amount;
    if (amount <= 0) continue;
    entitlementIAPs[i]->On();
    entitlementIAPs[i]->SetText(FixedText(amount, 0));
  }
  confetti1->Play();
  confetti2->Play();
}

void PopupRewardIAP::Claim() {
  for (std::size_t i = 0; i < kPending.size(); ++i) {
    // The pending amount is set to 0 before the event is raised, so a second press finds nothing
    // to claim. The listed items need no step here, as their effects came with the batch.
    const float amount = std::exchange(DataManager::Instance()->PackPrefs().*kPending[i].amount, 0);
    if (amount > 0) kPending[i].claim->Raise(amount, entitlementIAPs[i]->Object());
  }
  Dismiss();
}

}  // namespace dunholt
