/*
 * Fills the tabs of the fishing shop with rows for baits and rods, and sells them. Opening a tab
 * activates its layout, which spawns its rows the first time and refreshes them afterwards. Both
 * kinds of row share the description, price and payment code of TackleItemUI; a purchase pays
 * first, and on success changes the save and reports the sale. Rows keep pointers to the stats in
 * FishingManager's catalogue, so those must outlive them.
 */
#include "minigames/fishing/tools_shop.h"

#include "engine/core/strings.h"
#include "engine/scene/pool.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/fishing/fishing_manager.h"
#include "minigames/fishing/fishing_spot.h"
#include "shell/analytics/log_event.h"
#include "shell/currency/currency_manager.h"
#include "shell/save/pastime_prefs.h"

namespace dunholt {
namespace {

const FishingContainer& Catalogue() { return FishingManager::Instance()->fishingContainer; }

template <class Item, class Stat>
Item& SpawnItem(const char* templateName, SceneObject& content, const Stat& stat) {
  // The named template must carry an Item component. LoadInfor runs before the row is handed back,
  // since its other methods rely on the stat set there.
  Item& item = *Pool::Named("Items UI").Spawn(templateName, content).Get<Item>();
  item.LoadInfor(stat);
  return item;
}

}  // namespace

void TackleItemUI::Describe(const std::string& name, const Sprite& icon, const Sprite& border,
                            const FishPercents& percents) {
  // ReportUnlocked reads this name back for the log, so nothing else should rename the row.
  Object().name = name;
  nameText->SetText(name);
  fishingRodImg->SetSprite(icon);
  bgBorder->SetSprite(border);
  for (int i = 0; i < kFishTypeCount; ++i) {
    percentLines[i]->SetParameter("NUMBER", ShortestText(percents[i]));
  }
}

void TackleItemUI::ShowPrice(const TacklePrice& price) {
  // Both amounts are filled in below, but the group of the currency in use is the one that shows.
  cashPriceGroup->SetActive(price.IsCash());
  mcoinPriceGroup->SetActive(!price.IsCash());
  cashRequire->SetText(ShortestText(price.cashRequire));
  mcoinRequire->SetText(std::to_string(price.mcoinRequire));
}

// The result decides the sale: on false, the callers return before they change the save.
bool TackleItemUI::Pay(const TacklePrice& price) const {
  CurrencyManager& wallet = *CurrencyManager::Instance();
  if (price.IsCash()) return wallet.SpendCash(price.cashRequire, true, PointType::fish_item);
  return wallet.SpendMcoin(price.mcoinRequire, true);
}

void TackleItemUI::ReportMcoinOut(const TacklePrice& price) const {
  // SpendCash is given the purpose of the payment directly, while SpendMcoin is not, so mcoin
  // spending is reported apart with the same PointType.
  if (!price.IsCash()) {
    CurrencyManager::Instance()->SendEventMcoinOut(price.mcoinRequire, PointType::fish_item);
  }
}

void TackleItemUI::ReportUnlocked() const {
  // The name as the tables have it, whatever the language the row is shown in.
  LogEvent(event_analytics::fishing_unlocked_item,
           {{parameter_name::item_fishing_name, Object().name}});
}

void BtnChooseQuantityBait::LoadBtnInfor(const BaitPrice& infor) {
  quantityValue->SetText("+" + std::to_string(infor.buyQuantity));
}

void BtnChooseQuantityBait::Click() { item->ChangeBaitQuantityState(id); }

void BaitItemUI::LoadInfor(const BaitStat& productStat) {
  stat = &productStat;
  Describe(stat->baitName, stat->icon, stat->bgUi, stat->fishBonuses);
  for (const FishType type : EnumValues<FishType>()) {
    // Common fish get no line, and other types get one for a bonus above zero: with Epic at 5 and
    // Legendary at 0, Epic's line shows and Legendary's is hidden.
    percentLines[type]->SetActive(type != FishType::Common && stat->fishBonuses[type] > 0);
  }
  // The button's id is the index of its pack, so the bait needs a price for it.
  for (const auto& button : baitBtns) button->LoadBtnInfor(stat->prices.at(button->id));
  ChangeBaitQuantityState(0);
}

void BaitItemUI::ChangeBaitQuantityState(int index) {
  currentBaitPriceIndex = index;
  for (const auto& button : baitBtns) button->SetBtnState(index);
  CheckBaitBtnStatus(index);
}

void BaitItemUI::CheckBaitBtnStatus(int index) {
  // An index without a pack leaves the price on show as it was.
  if (index < 0 || index >= std::ssize(stat->prices)) return;
  ShowPrice(stat->prices[index]);
}

void BaitItemUI::BuyBait() {
  const BaitPrice& pack = stat->prices.at(currentBaitPriceIndex);
  if (!Pay(pack)) return;
  ReportMcoinOut(pack);
  // The pack adds to the stock: 3 left and a pack of 10 make 13.
  SavedFishing().currentBaitNumber.at(stat->id) += pack.buyQuantity;
  ReportUnlocked();
}

void FishingRodItemUI::LoadInfor(const FishingRodStat& productStat) {
  stat = &productStat;
  Describe(stat->fishingRodName, stat->icon, stat->borderUI, stat->fishRates);
  CheckFishingRodStatus();
}

void FishingRodItemUI::CheckFishingRodStatus() {
  const bool isOwned = SavedFishing().fishingRodUnlock.at(stat->id);
  productUnlockBg->SetActive(isOwned);
  buyBtn->SetActive(!isOwned);
  ShowPrice(*stat);
}

void FishingRodItemUI::Buy() {
  if (!Pay(*stat)) return;
  ClaimNewFishingRod();
  ReportMcoinOut(*stat);
}

void FishingRodItemUI::ClaimNewFishingRod() {
  // The flag is set first because CheckFishingRodStatus reads it to swap the buy button for the
  // owned look.
  SavedFishing().fishingRodUnlock.at(stat->id) = true;
  CheckFishingRodStatus();
  ReportUnlocked();
}

void LayoutPopupFishingTool::LoadItemUIInfor() {
  // Having children is the sign that the rows were made, so content must start out empty or
  // MakeItems would not run.
  content->ChildCount() == 0 ? MakeItems() : SetStateItemInfor();
}

void LayoutPopupBait::MakeItems() {
  for (const BaitStat& bait : Catalogue().baitContainer) {
    // The free bait does not run out, so it gets no row.
    if (bait.id == FishingContainer::kFreeBait) continue;
    baitItems.push_back(SpawnItem<BaitItemUI>("Bait", *content, bait));
  }
}

void LayoutPopupBait::SetStateItemInfor() {
  // Rows go back to their first pack whenever the tab is loaded again.
  for (const auto& item : baitItems) item->ChangeBaitQuantityState(0);
}

void LayoutPopupFishingRod::MakeItems() {
  for (const FishingRodStat& rod : Catalogue().fishingRodContainer) {
    fishingRodItems.push_back(SpawnItem<FishingRodItemUI>("Fishing_Rod", *content, rod));
  }
}

void LayoutPopupFishingRod::SetStateItemInfor() {
  // Ownership is read from the save again, so a rod unlocked since the last visit shows as owned.
  for (const auto& item : fishingRodItems) item->CheckFishingRodStatus();
}

void BtnLayoutPopupFishingTool::SetSelectState(int index) {
  title->SetColor(index == id ? kWhite : notChooseColor);
  selectBg->SetActive(index == id);
}

void PopupFishingTools::Created() {
  BasePopup::Created();
  showPopupTutBtn->onClick.Subscribe(*this, [] { PopupTutorialFishing::Show(); });
}

void PopupFishingTools::Init() {
  BasePopup::Init();
  ChangeTab(0);
}

void PopupFishingTools::ChangeTab(int index) {
  // The switch waits for the end of the frame, after ChangeTab has returned, so index is captured
  // by value. The layout is activated before its rows are made or refreshed.
  StartRoutine(DelayCallbackEndOfFrame([this, index] {
    for (int i = 0; i < std::ssize(layouts); ++i) layouts[i]->SetActive(i == index);
    for (const auto& button : btns) button->SetSelectState(index);
    layouts.at(index)->LoadItemUIInfor();
  }));
}

}  // namespace dunholt
