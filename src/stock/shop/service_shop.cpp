/*
 * Sells the services, which are bought once, and starts what some of them bring, such as staff,
 * cameras or the warehouse. The gate is paid for in cash and the others in Mcoin. A successful
 * payment sets the unlock flag, from which SetState then shows the row as owned.
 * PopupUnlockServices announces a purchase in place of the shop, and its Close leads back to the
 * service tab or on to the warehouse bonus.
 */
#include "stock/shop/service_shop.h"

#include "customers/store/market_manager.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "monetisation/rewards/bonus_popups.h"
#include "staff/hiring/cashier.h"
#include "staff/security/security_manager.h"
#include "staff/spawm_object_manager.h"
#include "stock/shop/popup_shop.h"
#include "stock/shop/shop_rules.h"
#include "stock/shop/shop_tabs.h"

namespace dunholt {
namespace {

constexpr std::string_view kPlaceholder = "Clear";
constexpr int kFirstExpansion = 1;

ServicePrefs& Services() { return DataManager::Instance()->ServicePrefs(); }

void CallGuard() {
  Services().isBuyServiceSecurityStaff = true;
  SpawmObjectManager& staff = *SpawmObjectManager::Instance();
  staff.SpawnSecurity();
  PopupShop::Dismiss();
  // The guard is not announced by the unlock popup, whose Init would have played this sound.
  PopupUnlockServices::Sound();
  GamePlayEvent::RotateTargetNoIcon.Raise(staff.securityManager->Object());
}

void OpenWarehouse() {
  DataManager::Instance()->WarehousePrefs().isBuyService = true;
  GamePlayEvent::BuyServiceWarehouse.Raise();
  SpawmObjectManager::Instance()->SpawnStaffLineUp();
}

}  // namespace

void ServiceItemUI::LoadInfor(const ServiceStat& stat) {
  serviceStat = &stat;
  Object().name = stat.imgName;
  picture->SetSprite(Sprite("Services Image/" + stat.imgName));
  // Comes before SetState, because ShowState compares the player's level with the one stored here.
  ShowTerms(stat.cash, stat.levelUnlock);
  SetState();
}

void ServiceItemUI::SetState() {
  const ServiceStat& stat = *serviceStat;
  currencyImage->SetSprite(stat.id == ServiceId::kGate ? cashSprite : mCoin);
  nameText->SetTerm(stat.serviceName, stat.serviceName);
  des->SetTerm(stat.des, stat.des);
  unlockDes->SetTerm(stat.unlockDes, stat.unlockDes);

  const bool isPlaceholder = stat.imgName == kPlaceholder;
  // The placeholder test comes first, so a placeholder's id is not looked up among the unlocks.
  const bool isOwned = !isPlaceholder && shop::HasService(stat.id);
  ShowState(isOwned, shop::IsNew(ShopType::Service, stat.id));
  des->SetActive(!isOwned);
  unlockDes->SetActive(isOwned);
  for (const Ref<SceneObject>& group : clearGroups) group->SetActive(isPlaceholder);
  if (isPlaceholder) {
    // A placeholder counts as not owned, so ShowState turns its button on once the level is
    // reached.
    buyButton->Off();
  } else if (stat.id == ServiceId::kCashier && DataManager::Instance()->PackPrefs().buyVIPPack) {
    // With the VIP pack the cashier shows no level marker, even below its level; the button stays
    // as ShowState left it.
    unlock->Off();
  }
}

void ServiceItemUI::Buy() { serviceStat->id == ServiceId::kGate ? BuyGate() : BuyForMcoin(); }

void ServiceItemUI::BuyGate() {
  // A refused payment leaves before any flag is set.
  if (!CurrencyManager::Instance()->SpendCash(serviceStat->cash, true, PointType::none)) return;
  Services().listUnlock[ServiceId::kGate] = true;
  Services().isBuySecurityGate = true;
  SetState();
  PopupShop::Dismiss();
  PopupUnlockServices::Sound();
  SpawmObjectManager& staff = *SpawmObjectManager::Instance();
  staff.ActiveSecurityGate();
  GamePlayEvent::RotateTargetNoIcon.Raise(staff.securityGate->target);
}

void ServiceItemUI::BuyForMcoin() {
  const int id = serviceStat->id;
  if (!CurrencyManager::Instance()->SpendMcoin(serviceStat->cash, true)) return;
  // SetState reads this flag, so it is set before the row is refreshed.
  Services().listUnlock[id] = true;
  CurrencyManager::Instance()->SendEventMcoinOutService(serviceStat->cash, serviceStat->imgName);
  if (id == ServiceId::kCamera) {
    Services().isBuyCamera = true;
    MarketManager::Instance()->ActiveCameraModel();
  }
  if (id == ServiceId::kGuard) CallGuard();

  SetState();
  if (id == ServiceId::kWarehouse) {
    // Added before ShowNotiShop is raised, because the listeners read the badges at that moment.
    DataManager::Instance()->GameplayNotiPrefs().AddNew(ShopType::Warehouse, kFirstExpansion);
  }
  GameEvent::ShowNotiShop.Raise();
  // Id 0 leaves the shop open with its row now owned; for the guard, CallGuard has already closed
  // it.
  if (id != 0 && id != ServiceId::kGuard) {
    PopupUnlockServices::Show(id);
    if (id == ServiceId::kCashier) CashierManager::Instance()->LoadAllCashier();
    PopupShop::Dismiss();
  }
  if (id == ServiceId::kWarehouse) OpenWarehouse();
}

void ServiceShop::Shown() {
  ShowRows(servicesItemUI, "ServiceItemUI", shop::Catalogue().serviceContainer);
  // Comes after the rows, which take their new marker from the badge that this removes.
  if (shop::Badges().Contains(ShopType::Service)) shop::MarkSeen(ShopType::Service);
}

void PopupUnlockServices::Show(int id) {
  // Init picks the panel by this id, so it is stored before the popup is shown.
  Prepare().serviceID = id;
  Popup::Show();
}

void PopupUnlockServices::Init() {
  BasePopup::Init();
  Sound();
  ShowOnly(servicesPanel, serviceID);
}

void PopupUnlockServices::Sound() { AudioManager::Instance()->PlayOneShot("Sound_Unlock"); }

void PopupUnlockServices::Close() {
  Dismiss();
  if (serviceID != ServiceId::kWarehouse) return PopupShop::Show(ShopType::Service);
  PopupShop::Dismiss();
  PopupBonusWarehouse::Show();
}

}  // namespace dunholt
