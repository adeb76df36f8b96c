/*
 * Sells roof colours for cash, lets a bought one be chosen, and edits the name and letter colour
 * of the sign. The saved DecorPrefs are the state that the rows, the sign panel and the building
 * share. Buying or choosing writes the save first and then raises ChangeStoreLooks, on which the
 * rows redraw and the building reads the save again. The sign panel keeps its edits in its own
 * fields until Save writes them out.
 */
#include "building/exterior/roof_color_shop.h"

#include "customers/store/market_manager.h"
#include "engine/core/strings.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/pool.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "shell/config/product_container.h"
#include "shell/currency/currency_manager.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/world_prefs.h"

namespace dunholt {
namespace {

DecorPrefs& Saved() { return DataManager::Instance()->DecorPrefs(); }

}  // namespace

void ItemRoofShopColorUI::Created() {
  buyButton->onClick.Subscribe(*this, &ItemRoofShopColorUI::Buy);
  selectButton->onClick.Subscribe(*this, &ItemRoofShopColorUI::Select);
}

// The row keeps a pointer to the stat, so the catalogue entry must outlive it. This has to run
// before SetState, Buy or Select, which read roofStat unchecked.
void ItemRoofShopColorUI::LoadInfor(const RoofStat& stat) {
  roofStat = &stat;
  price->SetText(TrimmedText(stat.cash, 2));
  LoadSprite();
  SetState();
}

void ItemRoofShopColorUI::LoadSprite() { roofImg->SetColor(roofStat->color); }

void ItemRoofShopColorUI::SetState() {
  const DecorPrefs& saved = Saved();
  const bool bought = saved.listRoofColorUnlock.at(roofStat->id);
  owner->SetActive(bought);
  buyButton->SetActive(!bought);
  // The chosen tick also needs the colour to be bought, so a saved choice that is still locked
  // shows the buy button and no tick.
  chosen->SetActive(bought && saved.currentRoofColor == roofStat->id);
}

void ItemRoofShopColorUI::Buy() {
  // A refused payment returns before the save is touched.
  if (!CurrencyManager::Instance()->SpendCash(roofStat->cash, true, PointType::none)) return;
  DecorPrefs& saved = Saved();
  saved.listRoofColorUnlock.at(roofStat->id) = true;
  saved.currentRoofColor = roofStat->id;
  // Raised after both writes, because the listeners read the save and not an argument.
  ChangeStoreLooks.Raise();
}

void ItemRoofShopColorUI::Select() {
  DecorPrefs& saved = Saved();
  // The roof shows the chosen colour, so choosing one that was not bought would give it away.
  if (!saved.listRoofColorUnlock.at(roofStat->id)) return;
  saved.currentRoofColor = roofStat->id;
  ChangeStoreLooks.Raise();
}

void RoofColorShop::Init() {
  // Rows are spawned and the event subscribed on the first showing; later showings find the list
  // filled and just refresh it.
  if (itemRoofUI.empty()) {
    for (const RoofStat& stat : GameManager::Instance()->productContainer.roofContainer) {
      SceneObject& row = Pool::Named("Items UI").Spawn(kRowTemplate, content);
      if (const Ref<ItemRoofShopColorUI> item = row.Get<ItemRoofShopColorUI>()) {
        item->LoadInfor(stat);
        itemRoofUI.push_back(item);
      }
    }
    // Every row shows which colour is the chosen one.
    ChangeStoreLooks.Subscribe(*this, [this] {
      for (const Ref<ItemRoofShopColorUI>& item : itemRoofUI) item->SetState();
    });
  }
  for (const Ref<ItemRoofShopColorUI>& item : itemRoofUI) item->SetState();
}

void ShopNamePanel::Shown() {
  const DecorPrefs& saved = Saved();
  currentName = saved.shopName;
  nameInput->SetText(currentName);
  shopNameText->SetText(currentName);
  // Set before the call below, which reads this field and ignores its argument.
  currentColorId = saved.currentNameColor;
  UpdateShopNameTextColor(currentColorId);
}

void ShopNamePanel::UpdateShopNameTextColor(const std::string& /*color*/) {
  // Text that is no colour leaves the preview's ink as it was, while the buttons are still
  // compared with it.
  if (const std::optional<Color> ink = ParseColor(currentColorId)) shopNameText->SetColor(*ink);
  for (const Ref<ShopNameColorBtn>& button : btns) button->ShowChosen(currentColorId);
}

void ShopNamePanel::ChangeNameColor(const std::string& color) {
  currentColorId = color;
  UpdateShopNameTextColor(color);
}

void ShopNamePanel::Save() {
  // The default goes into the input first, so the lines below read it back like a typed name.
  if (nameInput->GetText().empty()) nameInput->SetText(kDefaultName);
  currentName = nameInput->GetText();
  shopNameText->SetText(currentName);
  DecorPrefs& saved = Saved();
  saved.shopName = currentName;
  saved.currentNameColor = currentColorId;
  MarketManager::Instance()->UpdateShopName(currentName, currentColorId);
}

void ShopNameColorBtn::Created() {
  shopNamePanel = GetInParents<ShopNamePanel>();
  btn->onClick.Subscribe(*this, &ShopNameColorBtn::SelectColor);
}

void ShopNameColorBtn::SelectColor() { shopNamePanel->ChangeNameColor(colorId); }

void ShopNameColorBtn::ShowChosen(const std::string& color) const {
  if (choosingColor) choosingColor->SetActive(color == colorId);
}

void StoreExterior::Shown() {
  Apply();
  Listen(ChangeStoreLooks, &StoreExterior::Apply);
}

void StoreExterior::Apply() {
  const DecorPrefs& saved = Saved();
  const auto& roofs = GameManager::Instance()->productContainer.roofContainer;
  // The saved id serves as a position here, so a colour's id must match its place in
  // roofContainer. With 5 colours, 0 to 4 paint the roof, while -1 or 5 leave its tint alone.
  if (saved.currentRoofColor >= 0 && saved.currentRoofColor < std::ssize(roofs)) {
    roof->tint = roofs[saved.currentRoofColor].color;
  }
  // A saved colour that cannot be parsed keeps the last good ink, which starts as the grey in the
  // header.
  ink_ = ParseColor(saved.currentNameColor).value_or(ink_);
  sign->SetMesh(
      signMesh(saved.shopName.empty() ? ShopNamePanel::kDefaultName : saved.shopName, ink_));
}

}  // namespace dunholt
