/*
 * Sells the permanent packs from shop rows and the starter pack from its dialog. Both go through
 * IAPManager and, if still on screen when the pack is granted, end in GrantOnTheSpot, which
 * credits, applies and then raises BuyPack. The rows listen for that event and hide themselves
 * when the saved flags say that their pack is owned.
 */
#include "monetisation/packs/item_pack.h"

#include "engine/ui/controls.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/waiting.h"
#include "monetisation/packs/iap_manager.h"
#include "shell/config/product_container.h"

namespace dunholt {
namespace {

constexpr float kStayAfterGrant = 2.3f;

void GrantOnTheSpot(PackType pack, const BundleOrigins& origins) {
  // Read before ApplyPack, which would change the VIP pack's answer. BuyPack comes last because
  // CheckStatus reacts to it by reading the flag that ApplyPack sets.
  const Bundle bundle = BundleOf(EntitlementOf(pack));
  const bool isStarter = pack == PackType::StarterPack;
  Grants::Credit(bundle, origins, isStarter ? CashInPoint::starter_pack : CashInPoint::no_ads_3,
                 PointType::no_ads_3);
  ApplyPack(pack);
  GameEvent::BuyPack.Raise(pack);
}

}  // namespace

void ItemPack::Created() {
  if (!reviewPack) buyBtn->onClick.Subscribe(*this, &ItemPack::Buy);
}

void ItemPack::Shown() {
  Listen(GameEvent::BuyPack, &ItemPack::CheckStatus);
  LoadInfor();
}

void ItemPack::LoadInfor() {
  // A preview keeps the packType it was given, and its `id` is not used as an index.
  if (!reviewPack) {
    const ShopPackStat& stat = ProductContainer::Shipped().packContainer.at(id);
    packType = stat.type;
    _sales->SetActive(stat.isSale);
  }
  CheckStatus();
}

void ItemPack::CheckStatus() {
  if (packType == PackType::VIP) {
    // The same test as in BundleOf, so the row shows the cash exactly when the VIP pack would give
    // it.
    adsReward->SetActive(!OwnsPackWithoutBanner());
    cashReward->SetActive(OwnsPackWithoutBanner());
  }
  // A preview goes only if it is the one without ads and NoAds2 or NoAds3 is owned; NoAds1 alone
  // leaves it up.
  const bool isOwned =
      reviewPack ? id == kNoAdsPreview && OwnsPackWithoutBanner() : OwnsPack(packType);
  if (!isOwned) return;
  // These three are the packs for which BundleOf can return currencies; their rows stay until the
  // next frame.
  const bool goesNextFrame =
      !reviewPack && (packType == PackType::NoAds3 || packType == PackType::StarterPack ||
                      packType == PackType::VIP);
  if (!goesNextFrame) return Off();
  StartRoutine(WaitThenCall(NextFrame(), [this] { Off(); }));
}

void ItemPack::Buy() {
  IAPManager::Instance()->Buy(EntitlementOf(packType), *this, [this] { CompleteBuy(); });
}

void ItemPack::CompleteBuy() { GrantOnTheSpot(packType, origins); }

void PopupStarterPack::Created() {
  Popup::Created();
  buyBtn->onClick.Subscribe(*this, [this] {
    IAPManager::Instance()->Buy(EntitlementType::starter_pack, *this, [this] { CompleteBuy(); });
  });
}

void PopupStarterPack::Init() {
  Popup::Init();
  buyBtn->SetInteractable(!OwnsPack(PackType::StarterPack));
  // ButtonClose raises the matching true, so the dialog is to be closed through it.
  GamePlayEvent::SetCurrencyStateButton.Raise(false);
}

void PopupStarterPack::ButtonClose() {
  GamePlayEvent::SetCurrencyStateButton.Raise(true);
  Dismiss();
}

void PopupStarterPack::CompleteBuy() {
  // Otherwise it can be bought a second time in the moments before the dialog closes.
  buyBtn->SetInteractable(false);
  GrantOnTheSpot(PackType::StarterPack, origins);
  StartRoutine(WaitForSeconds(kStayAfterGrant, [this] { ButtonClose(); }));
}

}  // namespace dunholt
