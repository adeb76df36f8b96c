// The computer shop: a rail of groups at the left, and each group's tabs with their cards.
#include "content/stock/shop_popup.h"

#include "building/exterior/roof_color_shop.h"
#include "content/kit/parts.h"
#include "content/monetisation/monetisation.h"
#include "content/stock/shop_kit.h"
#include "engine/scene/templates.h"
#include "stock/shop/decor_shop.h"
#include "stock/shop/expansion_shops.h"
#include "stock/shop/furniture_shop.h"
#include "stock/shop/license_shop.h"
#include "stock/shop/pay_controller_ui.h"
#include "stock/shop/popup_shop.h"
#include "stock/shop/product_shop.h"
#include "stock/shop/service_shop.h"
#include "stock/shop/shop_tabs.h"
#include "stock/stock_icons.h"

namespace dunholt {
namespace {

using namespace kit;

constexpr Vec2 kGroupSize{112, 116};

// Cards.

void BuildProductCard(SceneObject& root) {
  auto& row = root.Add<ProductItemUI>();
  const Element kind =
      Row(Caption(Term("Shop/Goes on")).FontSize(18).OneLine().Align(anchor::kLeft).Grow(),
          Picture({}, 36).Bind(row.shelfTypeImg));
  OfferCard(row,
            {OfferFact(Term("Shop/In a box"), Label()).Bind(row.quantityPerBox),
             ListPrice(row, "Shop/Each"), kind.Height(28)},
            {Badge(Term("Shop/New")).At(anchor::kTopLeft, -6, 6).Bind(row.newUnlock)})
      .BuildOn(root);
}

void BuildFurnitureCard(SceneObject& root) {
  auto& row = root.Add<FurnitureItemUI>();
  const Element places =
      Caption(Term("Shop/Compartments")).FontSize(18).Align(anchor::kLeft).Grow();
  // Here the caption itself is bound, unlike in OfferFact, so the row writes the whole line and
  // not a value beside it.
  const Element kind = Row(places.Bind(row.compartments), Picture({}, 34).Bind(row.shelfTypeImg));
  OfferCard(row, {kind.Gap(2), ListPrice(row, "Shop/Price")},
            {Badge("-90%").At(anchor::kTopLeft, -6, 6).Pulsing().Bind(row.saleFridge)})
      .BuildOn(root);
}

void BuildDecorCard(SceneObject& root) {
  auto& row = root.Add<DecorItemUI>();
  // Pivoted at its centre so that turning it for a wall or ceiling leaves it in place.
  const Element marker = Picture(Sprite("Shop/Placement"), 36)
                             .Pivot(anchor::kCenter)
                             .At(anchor::kBottomRight, -16, 18)
                             .Bind(row.posType);
  OfferCard(row, {ListPrice(row, "Shop/Price")}, {marker}).BuildOn(root);
}

// The fixed height keeps what follows at the same level on every card of a kind, however long the
// words are.
Element Details(Words words, float height) {
  return Caption(std::move(words)).FontSize(19).FillWidth().Height(height);
}

void BuildLicenseCard(SceneObject& root) {
  auto& row = root.Add<LicenseItemUI>();
  // The words start empty and are left to the row, which reaches them through `contents`.
  UnlockCard(row, Term("Shop/License"), Details({}, 100).Bind(row.contents),
             TutorialHand().Bind(row.handTut))
      .BuildOn(root);
}

void BuildSectionCard(SceneObject& root) {
  UnlockCard(root.Add<ExtendItemUI>(), Term("Shop/Section"),
             Details(Term("Shop/Section description"), 76))
      .BuildOn(root);
}

void BuildWarehouseCard(SceneObject& root) {
  UnlockCard(root.Add<WarehouseItemUI>(), Term("Shop/Expansion"),
             Details(Term("Shop/Expansion description"), 76))
      .BuildOn(root);
}

void BuildServiceCard(SceneObject& root) {
  auto& row = root.Add<ServiceItemUI>();
  // The row gets both currency pictures along with the image beside its price, so it can show
  // either one; UnlockCard itself starts with cash.
  row.mCoin = Art(Currency::Mcoin).sprite;
  row.cashSprite = Art(Currency::Cash).sprite;
  // The name is empty because the service writes it through nameText. Description, unlock text and
  // badge are bound one by one, so each can be shown or hidden alone.
  UnlockCard(row, {},
             Column(Details({}, 124).Bind(row.des), Details({}, 124).Bind(row.unlockDes),
                    Badge(Term("Noti/comingSoon"), theme::kBlue).Bind(row.clearGroups)),
             {}, &row.currencyImage)
      .BuildOn(root);
}

// Names by which these cards are spawned. They are plain strings, so a mismatch with the spawning
// code shows only when the game runs.
const Template kProductCard("Items UI/ItemProduct", BuildProductCard);
const Template kFurnitureCard("Items UI/ItemFurniture", BuildFurnitureCard);
const Template kDecorCard("Items UI/ItemDecor", BuildDecorCard);
const Template kLicenseCard("Items UI/ItemLicense", BuildLicenseCard);
const Template kSectionCard("Items UI/ItemExtend", BuildSectionCard);
const Template kWarehouseCard("Items UI/ItemWarehouse", BuildWarehouseCard);
const Template kServiceCard("Items UI/ServiceItemUI", BuildServiceCard);

// Groups.

// The decorations, with the roof and the sign beside them.
Element ExteriorOffers() {
  // `name` serves twice: as the button's object name and as the end of its term, so "Roof" is
  // captioned with "Exterior/Roof".
  const auto open = [](const char* name, const char* emoji, Color color, auto show) {
    const Face face = Column(Picture(Emoji(emoji), 46),
                             Label(Term(std::string("Exterior/") + name)).FontSize(20));
    return ColorButton(name, face, color).Width(130).OnClick(show);
  };
  // The offers take the width that the two buttons, 130 wide, leave over.
  return Row(DecorOffers().Grow(), Column(open("Roof", "🏠", theme::kTeal, PopupRoofColor::Show),
                                          open("Sign", "🪧", theme::kBlue, PopupShopSign::Show))
                                       .Gap(14)
                                       .Align(anchor::kTop))
      .Gap(8);
}

Element ShopTab(ShopType type, const std::string& name, const Sprite& picture) {
  // `name` is again both object name and term: "Products" makes the object "ProductsTab" with the
  // caption "Shop/Products". Everything is captured by value because the face is laid out only
  // when the tab is built.
  const auto face = [=](UIShopTabBtn& tab) { return TabFace(tab, Term("Shop/" + name), picture); };
  return Driven<UIShopTabBtn>(name + "Tab", face, type);
}

Element OrderGroup(PopupShop& popup) {
  // The cart stands beside the tabbed panels and not inside one, so it stays in view while the
  // player changes tabs. Tabs and panels are matched by position, so both lists need the same
  // order.
  return Row(TabbedPanels(
                 {ShopTab(ShopType::Product, "Products", Emoji("🍎")),
                  ShopTab(ShopType::Funiture, "Furniture", ShelfKindIcon(TypeContain::Shelf)),
                  ShopTab(ShopType::Exterior, "Decorations", Emoji("🪴"))},
                 {Recycled<ProductShop>("ProductShop", BuildProductCard),
                  Driven<FurnitureShop>("FurnitureShop", PooledOffers), ExteriorOffers()}),
             Driven<PayControllerUI>("Cart", CartPanel).Bind(popup.cart))
      .Name("Ordering");
}

Element GrowthGroup() {
  // The three shops share UnlockList, which needs only their RowShop part; the order of tabs and
  // panels has to agree here too.
  return TabbedPanels({ShopTab(ShopType::License, "Licenses", Emoji("📜")),
                       ShopTab(ShopType::Extend, "Sections", Emoji("🏪")),
                       ShopTab(ShopType::Warehouse, "Warehouse", Emoji("📦"))},
                      {Driven<LicenseShop>("LicenseShop", UnlockList),
                       Driven<ExtendShop>("ExtendShop", UnlockList),
                       Driven<WarehouseShop>("WarehouseShop", UnlockList)})
      .Name("Growth");
}

Element GroupButton(TabTypeTweenShop& highlight, const std::string& name, const Art& art,
                    const std::vector<ShopType>& types) {
  // The first type decides the group, so `types` must not be empty and its members should belong
  // together.
  const int group = GroupOf(types.front());
  // The highlight is captured by reference, as the button adds to its lists while being built; the
  // rest is copied.
  return Driven<ShopTap>(name + "Group", [=, &highlight](ShopTap& tap) {
    tap.tapID = group;
    tap.shopTypes = types;
    // Every button binds one glow, one arrow and itself to the highlight, so image, typesIcon and
    // types all run in the order of the rail.
    return Column(Picture(Icon::Glow, 100).At(anchor::kTop, 0, 8).Bind(highlight.image),
                  Picture(art, 58), Label(Term("Shop/" + name)).FontSize(20).OneLine(),
                  Picture(Icon::Play, 20)
                      .Tint(theme::kGold.Darker(0.08f))
                      .At(anchor::kRight, 14)
                      .Bind(highlight.typesIcon),
                  NoticeDot().At(anchor::kTopRight, -16, -16).Bind(tap.iconNoti),
                  TutorialHand().At(anchor::kCenter, 24, 10).Bind(tap.handTut))
        .Gap(2)
        .Padding(4, 0, 4, 4)
        .Size(kGroupSize.x, kGroupSize.y)
        .Bind(highlight.types)
        .OnClick([group] { TabTypeTweenShop::ChangeTabTypeShop(group); })
        .OnClick(tap, &ShopTap::HideIconNoti);
  });
}

void BuildRail(SceneObject& rail) {
  using enum ShopType;
  // Put on the rail at once rather than with the buttons, for two reasons: they need a reference
  // to its component, and as the earlier child it is drawn behind them.
  auto& highlight =
      Element("Highlight", Shaped(theme::kGold, {.radius = 18, .sheen = 0.35f, .lip = 5}))
          .Size(kGroupSize.x, kGroupSize.y)
          .At(anchor::kCenter)
          .AddTo(rail)
          .Add<TabTypeTweenShop>();
  Column(GroupButton(highlight, "Stock", Emoji("🛒"), {Product, Funiture, Exterior}),
         GroupButton(highlight, "Offers", Icon::Gift, {Pack, Ticket, Mcoin, Cash, Premium}),
         GroupButton(highlight, "Grow", Emoji("📈"), {License, Extend, Warehouse}),
         GroupButton(highlight, "Services", Emoji("🛎️"), {Service}))
      .Name("Groups")
      .Padding(0, 8)
      .Align(anchor::kTop)
      .Stretch()
      .AddTo(rail);
}

void BuildShop(SceneObject& root) {
  auto& popup = root.Add<PopupShop>();
  auto& groups = root.Add<LayoutShopControl>();
  // Places a group to the right of the rail, 112 + 18 = 130 from the left edge. All groups are
  // built up front and hidden, and each is added to groups.layouts.
  const auto beside = [&groups](const Element& group) {
    return group.Stretch(kGroupSize.x + 18, 0, 0, 0).Hidden().Bind(groups.layouts);
  };
  // The rail comes last, so that the tutorial's hand on it is drawn over the groups.
  const Element rail =
      Row(Blank("Rail").Width(kGroupSize.x).FillHeight().Ground(theme::kWell, 18).With(BuildRail))
          .Align(anchor::kLeft)
          .Stretch();
  Page(popup, Term("Shop/Title"),
       Blank("Shop")
           .FillWidth()
           .Add(beside(OrderGroup(popup)))
           .Add(beside(CurrencyPage()))
           .Add(beside(GrowthGroup()))
           .Add(beside(Driven<ServiceShop>("ServiceShop", UnlockList)))
           .Add(rail),
       {.closeButton = &popup.buttonClose, .icon = Emoji("🖥️"), .extra = Balances()});
  // Has to follow Page, which makes the close button and stores it in popup.buttonClose.
  popup.buttonClose->onClick.Subscribe(popup, &PopupShop::ButtonClose);
}

const Template kShop("Popups/PopupShop", BuildShop);

}  // namespace

// Outside the unnamed namespace so that other files can use it too; each call describes a list
// with a DecorShop of its own.
Element DecorOffers() { return Recycled<DecorShop>("DecorShop", BuildDecorCard); }

}  // namespace dunholt
