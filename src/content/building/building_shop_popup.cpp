// The building shop: three tabs of cards, and the cart beside them.
#include "building/shop/building_shop.h"
#include "content/stock/shop_kit.h"
#include "content/stock/shop_popup.h"
#include "engine/scene/templates.h"
#include "stock/shop/shop_tabs.h"

namespace dunholt {
namespace {

using namespace kit;

// The row component is added first, because both the price and the card are built around it.
void BuildMaterialCard(SceneObject& root) {
  auto& row = root.Add<MaterialItemUi>();
  OfferCard(row, {ListPrice(row, "Shop/Price")}).BuildOn(root);
}

void BuildFurnitureCard(SceneObject& root) {
  auto& row = root.Add<HouseFurnitureItemUI>();
  OfferCard(row, {ListPrice(row, "Shop/Price")}).BuildOn(root);
}

Element BuildingTab(const std::string& name, const std::string& term, const Sprite& picture) {
  // The face is made from a stored function that can outlive this call, so the term and picture
  // are captured by value.
  return Driven<ShopTabButton>(
      name + "Tab", [=](ShopTabButton& tab) { return TabFace(tab, Term(term), picture); });
}

void BuildBuildingShop(SceneObject& root) {
  auto& popup = root.Add<PopupBuildingShop>();
  // Tabs and panels are matched by position: the second tab, Furniture, goes with
  // HouseFurnitureShop. Keep both lists in the same order and of the same length.
  const Element goods = TabbedPanels(
      {BuildingTab("Materials", "House/Materials", Sprite("Material Icon/Brick")),
       BuildingTab("Furniture", "Shop/Furniture", Emoji("🛋️")),
       BuildingTab("Decorations", "Shop/Decorations", Emoji("🪴"))},
      {Recycled<MaterialShop>("MaterialShop", BuildMaterialCard),
       Recycled<HouseFurnitureShop>("HouseFurnitureShop", BuildFurnitureCard), DecorOffers()});
  Page(popup, Term("House/Shop"), Row(goods, Driven<BuildingShopPayController>("Cart", CartPanel)),
       {.onClose = [&popup] { popup.ButtonClose(); },
        .color = theme::kAmber.Darker(0.08f),
        .icon = Emoji("🧱"),
        .extra = Balances()});
}

const Template kBuildingShop("Popups/PopupBuildingShop", BuildBuildingShop);

}  // namespace
}  // namespace dunholt
