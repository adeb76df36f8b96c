/*
 * Opens a timed sale window, shows its bundles one at a time, and grants what is bought. Two
 * triggers, a level-up and repeated closes of the shop, end in OpenWindow, which writes the end
 * time to PackPrefs; the dialog's countdown and the HUD button both read it from there. A purchase
 * sets the bundle's taken flag, and after a short stay the dialog rebuilds its tabs from those
 * flags. The window is measured in UTC.
 */
#include "monetisation/offers/big_sale.h"

#include <algorithm>

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/popups/popup_manager.h"
#include "framework/utils/waiting.h"
#include "monetisation/ads/max_ads_manager.h"
#include "monetisation/countdown.h"
#include "monetisation/packs/iap_manager.h"
#include "player/hud/popup_game_play.h"
#include "shell/config/config_gameplay.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"

namespace dunholt {
namespace {

constexpr const char* kOfferName = "big_sales";
constexpr int kFirstLevel = 8;
constexpr int kMostWindows = 2;
constexpr int kShopClosesBeforeOffer = 2;
constexpr float kDelayAfterShop = 1;
constexpr float kStaySeconds = 1.8f;

PackPrefs& Packs() { return DataManager::Instance()->PackPrefs(); }
TimeSpan Remaining() { return Packs().EndTimeShowBigSale() - Clock::UtcNow(); }

void RefreshHudIcon() {
  if (const auto hud = PopupGamePlay::Instance()) hud->CheckShowBigSalePack();
}

}  // namespace

// The three subclasses differ just in their entitlement key and in the PackPrefs flag that marks
// them as taken; the base class reads and sets that flag through the pointer to member.
BigSalesElementCash::BigSalesElementCash()
    : BigSalesElement(EntitlementType::big_sale_cash, &PackPrefs::buyBigSalesCash_1) {}

BigSalesElementMcoin::BigSalesElementMcoin()
    : BigSalesElement(EntitlementType::big_sale_mcoin, &PackPrefs::buyBigSalesMcoin_1) {}

BigSalesElementTicket::BigSalesElementTicket()
    : BigSalesElement(EntitlementType::big_sale_ticket, &PackPrefs::buyBigSalesTicket_1) {}

void BigSalesElement::Created() {
  buyBtn->onClick.Subscribe(*this, [this] {
    // The second variant's key directly follows the first in EntitlementType, so the order of that
    // enum matters here.
    IAPManager::Instance()->Buy(pack + (isSecond ? 1 : 0), *GetInParents<PopupBigSales>(),
                                [this] { Grant(); });
  });
}

void BigSalesElement::LoadInfor(bool isSecondVariant) {
  isSecond = isSecondVariant;
  multiplierTxtValue->SetText(isSecond ? "x500%" : "x250%");
  buyBtn->SetInteractable(!IsTaken());
}

bool BigSalesElement::IsTaken() const { return Packs().*taken; }

void BigSalesElement::Grant() {
  // Set before BundleTaken, whose LoadState reads this flag to drop the bundle from the tabs.
  Packs().*taken = true;
  // Otherwise it can be bought a second time in the moments before the next bundle shows.
  buyBtn->SetInteractable(false);
  Grants::Credit(BundleOf(pack), BundleOrigins::All(iconSpawn), CashInPoint::big_sale);
  GetInParents<PopupBigSales>()->BundleTaken();
  RefreshHudIcon();
}

void PopupBigSales::Show(bool type) {
  Prepare().type = type;
  Popup::Show();
}

bool PopupBigSales::CheckShowButton() { return Remaining() > TimeSpan{}; }

void PopupBigSales::OfferAtLevelUp(float delay) {
  if (!OwnsAnyPack()) OpenWindow(false, delay);
}

// Opens the second variant on the second close that qualifies. From 0, the first such close raises
// the counter to 1 and returns; the next raises it to 2 and opens the window; after that the first
// check turns further closes away. A close below level 8 is not counted.
void PopupBigSales::OfferAfterShop(int& closePopup) {
  const UserPrefs& user = DataManager::Instance()->UserPrefs();
  if (closePopup >= kShopClosesBeforeOffer || user.level < kFirstLevel || user.buyInApp) return;
  if (Packs().GetTimeFromLastShowBigSale() < 1 || Packs().cntShowBigSale >= kMostWindows) return;
  if (++closePopup < kShopClosesBeforeOffer) return;
  Packs().showBigSale_2 = true;
  OpenWindow(true, kDelayAfterShop);
}

void PopupBigSales::OpenWindow(bool type, float delay) {
  const DateTime now = Clock::UtcNow();
  Packs().SetFirstTimeShowBigSale(now);
  Packs().SetLastTimeShowBigSale(now);
  // The window runs from this moment, not from when the dialog appears after its delay.
  Packs().SetEndTimeShowBigSale(now.AddHours(ConfigExtension::GetConfigGameplay().bigSaleTimSpan));
  ++Packs().cntShowBigSale;
  // Both delays are of the screens (the outro of the level-up, the close of the shop), which
  // run on real time.
  PopupManager::Instance()->AfterReal(delay, [type] { Show(type); });
  IAPManager::Instance()->SendEventIAPShow(kOfferName);
  RefreshHudIcon();
}

void PopupBigSales::Init() {
  Popup::Init();
  // Shown again while open, its countdown would run twice and a close meant for before would
  // follow.
  StopRoutines();
  for (const Ref<BigSalesElement>& element : elements) element->LoadInfor(type);
  // Has to follow StopRoutines: with no bundle left, this starts the very routine that closes the
  // dialog.
  LoadState();
  StartRoutine(EverySecond([this] { _timeToEnd->SetText(SaleCountdownText(Remaining(), "m")); }));
  MaxAdsManager::Instance()->HideBanner();
  MaxAdsManager::Instance()->LoadInterstitialBeforeShow();
}

void PopupBigSales::Hide() {
  Popup::Hide();
  MaxAdsManager::Instance()->ShowBanner();
}

void PopupBigSales::LoadState() {
  std::vector<int> open;
  for (int i = 0; i < std::ssize(elements); ++i) {
    if (!elements[i]->IsTaken()) open.push_back(i);
  }
  CheckElementState(open);
}

void PopupBigSales::CheckElementState(const std::vector<int>& open) {
  if (open.empty()) {
    // No bundle is selected in this case, so the last one shown stays in view until the dialog
    // closes.
    StartRoutine(WaitForSeconds(kStaySeconds, Dismiss));
  } else {
    SelectCurrency(open.front());
  }
  // A taken bundle's tab goes, so that nothing can be had twice.
  for (int i = 0; i < std::ssize(elements); ++i) {
    const bool isOpen = !elements[i]->IsTaken();
    parentButton[i]->SetActive(isOpen);
    // With cash taken, open is {1, 2}: bundle 1 is selected, and tabs 1 and 2 both get this look.
    // Once mcoin goes too, tab 2 remains without it, as there is no choice left.
    notSelect[i]->SetActive(isOpen && open.size() > 1);
  }
}

void PopupBigSales::SelectCurrency(int currency) {
  for (int i = 0; i < std::ssize(elements); ++i) {
    elements[i]->SetActive(i == currency);
    select[i]->SetActive(i == currency);
  }
}

void PopupBigSales::BundleTaken() {
  StartRoutine(WaitForSeconds(kStaySeconds, [this] { LoadState(); }));
}

void PopupBigSales::ButtonClose() {
  Dismiss();
  MaxAdsManager::Instance()->RequestInter();
}

void BtnBigSales::Created() {
  btn->onClick.Subscribe(*this, [] {
    // OfferAfterShop sets this flag, so the button reopens the second variant once the shop has
    // offered it.
    PopupBigSales::Show(Packs().showBigSale_2);
    IAPManager::Instance()->SendEventIAPShow(kOfferName);
  });
}

// Whenever it is shown: started once, it would end with the first window and leave the button of a
// second one with a frozen time that never hides.
void BtnBigSales::Shown() {
  StartRoutine(EverySecond([this] {
    timeRemain->SetText(SaleCountdownText(Remaining(), ""));
    // From the end time on, Remaining is zero or less, and the button hides itself.
    if (!PopupBigSales::CheckShowButton()) Off();
  }));
}

}  // namespace dunholt
