// PopupManager's shortcuts, for buttons that do nothing but open a dialog.
#include "framework/popups/popup_manager.h"
#include "minigames/fishing/tools_shop.h"
#include "monetisation/membership/popup_reward_membership.h"
#include "monetisation/offers/big_sale.h"
#include "monetisation/rewards/bonus_popups.h"
#include "monetisation/startup/popup_startup.h"
#include "player/day/day_summary.h"
#include "player/menu/side_menu.h"
#include "shell/feedback/popup_rate_game.h"
#include "staff/security/popup_hire_security.h"
#include "stock/shop/popup_shop.h"
#include "stock/shop/service_shop.h"

namespace dunholt {

// Static, so a button needs no manager of its own, but a popup built on Popup<T> is still made
// through PopupManager::Instance(), which must be set by then. The type is not passed on: every
// value opens the same dialog.
void PopupManager::ShowPopupSecurity(RentCashierType /*type*/) { PopupHireSecurity::Show(); }
void PopupManager::ShowPopupService(int id) { PopupUnlockServices::Show(id); }
void PopupManager::ShowPopupShop(ShopType type) { PopupShop::Show(type); }
void PopupManager::ShowPopupDaySummary() { PopupDaySummary::Show(); }
void PopupManager::ShowPopupRate() { PopupRateGame::Show(); }
void PopupManager::ShowPopupReward(XPRewardType type) { PopupReward::Show(type); }
void PopupManager::ShowPopupFishingTools() { PopupFishingTools::Show(); }
// The argument is fixed at 1, as the button has none to give.
void PopupManager::ShowPopupRewardMemberShip() { PopupRewardMembership::Show(1); }
void PopupManager::ShowPopupStartup() { PopupStartup::Show(); }
// Fixed as well: a caller that needs anything but false must call Show on the popup class itself.
void PopupManager::ShowPopupBigSales() { PopupBigSales::Show(false); }
void PopupManager::ShowPopupFunction() { PopupFunctionExtend::Show(); }

}  // namespace dunholt
