// What each pack holds, whether a shop row grants it on the spot or a grant batch does.
#pragma once

#include "monetisation/packs/pack_type.h"
#include "monetisation/rewards/grants.h"

namespace dunholt {

// The names are the pack service's ids.
DUNHOLT_ENUM(EntitlementType, big_sale_cash, big_sale_cash_2, big_sale_mcoin, big_sale_mcoin_2,
             big_sale_ticket, big_sale_ticket_2, cash_01, cash_02, cash_03, cash_04, cashier,
             free_tax, freedelivery, mcoin_01, mcoin_02, mcoin_03, mcoin_04, noads_01, noads_02,
             noads_03, staff, starter_pack, startup_1, startup_2, startup_3, startup_4, ticket_01,
             ticket_02, ticket_03, ticket_04, tip_reward, vip_pack, security);

// The `steps`-th key after the first of a numbered run.
constexpr EntitlementType operator+(EntitlementType first, int steps) {
  return static_cast<EntitlementType>(static_cast<int>(first) + steps);
}

inline constexpr int kStarterPackBoxes = 3;
inline constexpr int kTipPackBoxes = 5;
// What the VIP pack gives to a player who is already rid of the ads.
inline constexpr int kVipCashInPlaceOfNoAds = 600;

// Its currencies. Ask before the pack is applied: the VIP pack's depend on what is owned.
Bundle BundleOf(EntitlementType type);
EntitlementType EntitlementOf(PackType pack);

bool OwnsPack(PackType pack);
bool OwnsAnyPack();
bool OwnsPackWithoutBanner();
// Gives all of a permanent pack but its currencies: flags, boxes and staff.
void ApplyPack(PackType pack);

}  // namespace dunholt
