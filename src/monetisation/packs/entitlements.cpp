/*
 * Answers what a pack is worth in currency and hands over the rest of it. BundleOf looks the
 * amounts up and changes nothing; ApplyPack sets the saved ownership flag and then brings the
 * effects, so callers read the bundle first and apply second. The ownership questions read those
 * same flags. Raising GameEvent::BuyPack is left to the callers, once ApplyPack has run.
 */
#include "monetisation/packs/entitlements.h"

#include <algorithm>
#include <array>

#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "monetisation/ads/max_ads_manager.h"
#include "shell/config/product_container.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"
#include "staff/hiring/cashier.h"
#include "stock/shop/service_shop.h"

namespace dunholt {
namespace {

using enum EntitlementType;

// Braces without names fill cash, mcoin and tickets in that order: starter_pack's {200, 0, 10} is
// 200 cash, no mcoin and 10 tickets. A type that is absent here has no fixed amount.
constexpr std::pair<EntitlementType, Bundle> kBundles[] = {
    {big_sale_cash, {.cash = 1200}},    {big_sale_cash_2, {.cash = 1200}},
    {big_sale_mcoin, {.mcoin = 1200}},  {big_sale_mcoin_2, {.mcoin = 1200}},
    {big_sale_ticket, {.ticket = 120}}, {big_sale_ticket_2, {.ticket = 120}},
    {cash_01, {.cash = 100}},           {cash_02, {.cash = 600}},
    {cash_03, {.cash = 2000}},          {cash_04, {.cash = 7500}},
    {mcoin_01, {.mcoin = 100}},         {mcoin_02, {.mcoin = 600}},
    {mcoin_03, {.mcoin = 1400}},        {mcoin_04, {.mcoin = 3200}},
    {ticket_01, {.ticket = 10}},        {ticket_02, {.ticket = 60}},
    {ticket_03, {.ticket = 180}},       {ticket_04, {.ticket = 350}},
    {noads_03, {600, 600, 60}},         {starter_pack, {200, 0, 10}},
    {startup_1, {100, 60, 10}},         {startup_2, {150, 150, 15}},
    {startup_3, {300, 400, 30}},        {startup_4, {600, 650, 60}},
    {tip_reward, {300, 100, 10}},
};

struct PermanentPack {
  EntitlementType key;
  bool PackPrefs::*owned;
};

// In the order of PackType.
constexpr std::array<PermanentPack, 7> kPacks{{{noads_01, &PackPrefs::buyNoAds1},
                                               {noads_02, &PackPrefs::buyNoAds2},
                                               {noads_03, &PackPrefs::buyNoAds3},
                                               {free_tax, &PackPrefs::buyFreeTax},
                                               {freedelivery, &PackPrefs::buyFreeDelivery},
                                               {starter_pack, &PackPrefs::buyStarterPack},
                                               {vip_pack, &PackPrefs::buyVIPPack}}};

// The pack's number is its row in kPacks, so a new PackType needs its row at the same position.
// None has no row, which is why OwnsPack tests for it before coming here.
bool& OwnedFlag(PackType pack) {
  return DataManager::Instance()->PackPrefs().*kPacks.at(static_cast<int>(pack)).owned;
}

// A lower level granted later (noads_01 after noads_03) would otherwise bring ads back.
void RemoveAds(int level) {
  int& held = DataManager::Instance()->UserPrefs().isBuyRemoveAds;
  held = std::max(held, level);
  // Level 1 does not hide the banner, in step with OwnsPackWithoutBanner, which counts only NoAds2
  // and NoAds3.
  if (level > 1) MaxAdsManager::Instance()->HideBanner();
}

void GiveVipCashier() {
  DataManager& data = *DataManager::Instance();
  data.TutorialPrefs().isTrailCashier = true;
  if (!data.ServicePrefs().listUnlock[ServiceId::kCashier]) {
    data.ServicePrefs().listUnlock[ServiceId::kCashier] = true;
    PopupUnlockServices::Show(ServiceId::kCashier);
  }
  const Ref<CashierManager> cashiers = CashierManager::Instance();
  // On this early return nobody is hired and isReceiveCashier stays as it was, but the service
  // above has been unlocked all the same.
  if (!cashiers || CashierManager::CheckCashierActiveInCashRegister()) return;
  data.PackPrefs().isReceiveCashier = true;
  cashiers->LoadAllCashier();
  CashierManager::Hire(cashiers->Stat(CashierContainer::kPermanent), "Lucy", 0);
  cashiers->DespawnCashier();
  GamePlayEvent::UpdateMissionProcess.Raise(MissionId::kHireCashier, 1);
}

}  // namespace

Bundle BundleOf(EntitlementType type) {
  // After ApplyPack has run for the VIP pack this would give 600 to everyone, because that call
  // sets the NoAds2 and NoAds3 flags itself.
  if (type == vip_pack) return {.cash = OwnsPackWithoutBanner() ? kVipCashInPlaceOfNoAds : 0};
  for (const auto& [key, bundle] : kBundles) {
    if (key == type) return bundle;
  }
  return {};
}

EntitlementType EntitlementOf(PackType pack) { return kPacks.at(static_cast<int>(pack)).key; }

bool OwnsPack(PackType pack) { return pack != PackType::None && OwnedFlag(pack); }
bool OwnsAnyPack() { return std::ranges::any_of(EnumValues<PackType>(), OwnsPack); }
bool OwnsPackWithoutBanner() { return OwnsPack(PackType::NoAds2) || OwnsPack(PackType::NoAds3); }

void ApplyPack(PackType pack) {
  using enum PackType;
  OwnedFlag(pack) = true;
  switch (pack) {
    case NoAds1:
      return RemoveAds(1);
    case NoAds2:
      return RemoveAds(2);
    case NoAds3:
      return RemoveAds(3);
    case FreeDelivery:
      return GameEvent::BuyPackDelivery.Raise();
    case StarterPack:
      // Setting the flag again changes nothing, but each call delivers another three boxes.
      return Grants::DeliverRandomProducts(kStarterPackBoxes);
    case VIP:
      // The parts' own flags are set too, so they count as owned from here on. Ad removal ends at
      // level 3. The currencies of noads_03 are not given, since ApplyPack credits none.
      for (const PackType part : {FreeDelivery, NoAds1, NoAds2, NoAds3}) ApplyPack(part);
      return GiveVipCashier();
    case FreeTax:
    case None:
      return;
  }
}

}  // namespace dunholt
