/*
 * Sells licences, presents the products that a new one brings, and tells of one that is still
 * missing. A purchase sets the flag in the save, marks the licence as new for the product tab, and
 * opens the popup with its products. The purchase that passes the licence lesson also clears the
 * hands and closes the shop. Both popups are given their licence before they are shown, because
 * their Init reads it.
 */
#include "stock/shop/license_shop.h"

#include "engine/motion/tween_clip.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "player/hud/notices.h"
#include "shell/config/item_utils.h"
#include "stock/management/popup_manager_product.h"
#include "stock/management/product_chooser.h"
#include "stock/shop/popup_shop.h"
#include "stock/shop/shop_rules.h"
#include "stock/stock_icons.h"

namespace dunholt {
namespace {

// The level that opens the licence which the tutorial has the player buy.
constexpr int kLessonLevel = 2;
constexpr int kFirstLicenseStep = 20;

// One number serves for the saved flags, the row's name and the picture: licenseLevel 3 gives
// listUnlock[2], "License_2" and "giayphep2".
int IndexOf(const LicenseStat& stat) { return stat.licenseLevel - 1; }

void ShowLicense(const LicenseStat& stat, Text& name, Image& picture) {
  const std::string number = std::to_string(IndexOf(stat));
  name.SetParameter("NUMBER", number);
  picture.SetSprite(Sprite("Licenses Icon/giayphep" + number));
}

// One name to a line, with the break put before each name but the first. A licence without
// products gives an empty text.
std::string ProductNames(int license) {
  std::string names;
  for (const ProductStat* product : shop::ProductsOfLicense(license)) {
    names += (names.empty() ? "" : "\n") +
             ItemUtils::InPlayersLanguage(ItemUtils::GetFormattedProductName(product->productName));
  }
  return names;
}

}  // namespace

void LicenseItemUI::LoadInfor(const LicenseStat& stat) {
  licenseStat = &stat;
  Object().name = "License_" + std::to_string(IndexOf(stat));
  ShowLicense(stat, *nameText, *picture);
  contents->SetText(ProductNames(IndexOf(stat)));
  ShowTerms(stat.cash, stat.levelUnlock);
  SetState();
  // Until the lesson is passed, the hand points at the licence of the lesson's level, whichever
  // one the player goes on to buy.
  handTut->SetActive(!shop::Tutorial().unlockNewLicense && stat.levelUnlock == kLessonLevel);
}

void LicenseItemUI::SetState() {
  const int license = IndexOf(*licenseStat);
  ShowState(shop::HasLicense(license), shop::IsNew(ShopType::License, license));
}

void LicenseItemUI::Buy() {
  if (!CurrencyManager::Instance()->SpendCash(licenseStat->cash, true, PointType::license)) return;
  const int license = IndexOf(*licenseStat);
  GamePlayEvent::UpdateMissionProcess.Raise(MissionId::kBuyLicense, 1);
  // Has to precede SetState, which asks HasLicense to draw the row.
  DataManager::Instance()->LicensePrefs().listUnlock[license] = true;
  SetState();
  // Recorded under the product tab, since that is where the licence's goods are sold, and before
  // the event that announces it.
  DataManager::Instance()->GameplayNotiPrefs().AddNew(ShopType::Product, license);
  GameEvent::ShowNotiShop.Raise();
  PopupUnlockNewLicense::Show(license);

  // Other purchases end here, with the shop still open.
  if (!shop::PassLesson(&TutorialPrefs::unlockNewLicense, kFirstLicenseStep)) return;
  // The hand may be on another row than the licence that the player bought.
  for (const auto& row : Object().Parent()->GetAllInChildren<LicenseItemUI>()) row->handTut->Off();
  // The tutorial moves on only if the second payment is complete as well; the shop closes either
  // way.
  if (GameManager::Instance()->CheckPayment2Complete()) GameEvent::CompleteTut.Raise();
  PopupShop::Dismiss();
}

void LicenseShop::Shown() {
  ShowRows(listLicenseItemUI, "ItemLicense", shop::Catalogue().licenseContainer);
  StartRoutine(RevealNewRow(ShopType::License));
}

void PopupUnlockNewLicense::Show(int license) {
  // Stored before the popup is shown, because Init looks up the products by it.
  Prepare().license_ = license;
  Popup::Show();
}

void PopupUnlockNewLicense::Init() {
  BasePopup::Init();
  AudioManager::Instance()->PlayOneShot("Level_up");
  ShowReward();
  const std::vector<const ProductStat*> products = shop::ProductsOfLicense(license_);
  // The popup's image slots set the count, not the products. With 3 slots a licence needs at least
  // 3 products, as at() throws on a missing one, and a fourth would not be shown. The list of
  // names must be at least as long as that of the images.
  for (std::size_t i = 0; i < listRewardImg.size(); ++i) {
    const std::string& name = products.at(i)->productName;
    listRewardName[i]->SetText(
        ItemUtils::InPlayersLanguage(ItemUtils::GetFormattedProductName(name)));
    listRewardImg[i]->SetSprite(ProductIcon(name));
    listRewardImg[i]->SetEnabled(false);
    listRewardImg[i]->Object().Child(0).Off();
  }
}

void PopupUnlockNewLicense::ShowReward() {
  for (const Ref<TweenClip>& clip : giftReward->GetAllInChildren<TweenClip>()) clip->Restart();
  // Locked anew each time, so that the reward cannot be claimed before the clips have played.
  btnClaim->SetInteractable(false);
  textReward->Restart();
}

// Unlike Claim, this way out also shows the notice of the new licence.
void PopupUnlockNewLicense::TapToClose() {
  PopupNotification::Show(NotiScript::unlockNewLicense);
  Dismiss();
}

void PopupUnlockLicense::Show(const LicenseStat& stat) {
  // Only the address is kept, so the record has to outlive the popup.
  Prepare().stat = &stat;
  Popup::Show();
}

void PopupUnlockLicense::Init() {
  BasePopup::Init();
  ShowLicense(*stat, *licenseText, *licensIcon);
  levelUnlock->SetParameter("NUMBER", std::to_string(stat->levelUnlock));
  // The required level and the button exclude each other: a player below the level sees the level,
  // and one who has reached it sees the button.
  levelUnlock->SetActive(!shop::HasLevel(stat->levelUnlock));
  gotoUnlockBtn->SetActive(shop::HasLevel(stat->levelUnlock));
}

void PopupUnlockLicense::GoToUnlock() {
  Dismiss();
  PopupStorageProductView::Dismiss();
  PopupManagerProduct::Dismiss();
  PopupShop::Show(ShopType::License);
}

}  // namespace dunholt
