// The overview of all compartments, drawn like the shelves themselves, and its product chooser.
#include <algorithm>

#include "content/art/palette.h"
#include "content/kit/parts.h"
#include "content/stock/shop_kit.h"
#include "engine/core/strings.h"
#include "engine/scene/templates.h"
#include "engine/ui/drawing.h"
#include "framework/events/game_event.h"
#include "shell/config/product_container.h"
#include "stock/management/popup_manager_product.h"
#include "stock/management/product_chooser.h"
#include "stock/management/shelf_manager_ui.h"
#include "stock/shop/shop_tabs.h"
#include "stock/stock_icons.h"

namespace dunholt {
namespace {

using namespace kit;

constexpr Vec2 kSlotSize{82, 104};
constexpr Vec2 kCategorySize{168, 56};
// Slot ends its pale ground 2 above this strip, and BuildShelfRow starts the strip at 104 - 30 =
// 74 from the top. Both read it from here, so the two stay aligned.
constexpr float kBoardHeight = 30;
// RowNames writes it, and BuildShelfRow cuts it off again to read the number of slots.
constexpr std::string_view kRowPrefix = "Shelf_";

// "Wash/#RRGGBB": that colour, lighter at the top, to be stretched.
SpritePainter Wash(std::string_view name) {
  constexpr int kPixels = 128;
  const Color color = ParseColor(name).value_or(kWhite);
  const SpritePainter painter = Drawn([color](Drawing& d) {
    // Twice the size of the sheet, so that no edge of the box shows when the picture is stretched.
    d.Fill(Figure::Box({50, 50}, {200, 200}), color.Lighter(0.2f), color);
  });
  // Paints at 128 pixels whatever size is asked for, which is enough for a plain gradient.
  return [painter](int) { return painter(kPixels); };
}

// The colour travels in the sprite's name: kWashes hands the part after the slash to Wash, which
// parses it back. ColorText must therefore write what ParseColor reads, or the wash turns out
// white.
Sprite WashOf(Color color) { return Sprite("Wash/" + ColorText(color)); }

// A lozenge across the middle of its sheet.
SpritePainter CategoryGround(Color color) {
  return Drawn([color](Drawing& d) {
    // Scales the button to a sheet 100 wide, so 168 by 56 becomes 100 by 33.3. The second box is 2
    // shorter and centred on 49 instead of 50, so one long edge lines up and a darker lip shows
    // along the other.
    const Vec2 size = kCategorySize / kCategorySize.x * 100.f;
    d.Fill(Figure::Box({50, 50}, size, 9), color.Darker(0.2f));
    d.Fill(Figure::Box({50, 49}, size - Vec2(0, 2), 9), color.Lighter(0.2f), color);
  });
}

const SpriteFolder kWashes("Wash/", Wash);
// Category asks for these two sprites by name, so the strings must match those there.
const SpriteDefinition kCategoryOff("Management/Category", CategoryGround(Color::Hex(0x2C3A48)));
const SpriteDefinition kCategoryOn("Management/Category selected", CategoryGround(theme::kTeal));

const ConfigProductManager& RowPictures() {
  using namespace palette;
  // Built on the first call and shared by later ones. The fields must stay in the order in which
  // ConfigProductManager declares them, as designated initialisers require.
  static const ConfigProductManager pictures{
      .bg_shelf = WashOf(kBrandLight),
      .bg_up_shelf = WashOf(kBrandDark),
      .type_shelf = ShelfKindIcon(TypeContain::Shelf),
      .bg_shelf_fruit = WashOf(kPine),
      .bg_up_shelf_fruit = WashOf(kWalnut),
      .type_shelf_fruit = ShelfKindIcon(TypeContain::Fruit_Shelf),
      .bg_shelf_freezer = WashOf(kSky),
      .bg_up_shelf_freezer = WashOf(kNavy),
      .type_shelf_freezer = ShelfKindIcon(TypeContain::Freezer),
      .bg_shelf_frigde = WashOf(kIce),
      .bg_up_shelf_frigde = WashOf(kSlate),
      .type_shelf_frigde = ShelfKindIcon(TypeContain::Fridge),
      .type_shelf_warehouse = ShelfKindIcon(TypeContain::Warehouse_shelves)};
  return pictures;
}

Element Stretched(Ref<Image>& image) {
  // The callback goes through `image`, so Bind has to fill it first. It captures the reference, so
  // `image` must be a field that lasts, not a local.
  return Picture().Bind(image).With([&image](SceneObject&) { image->keepAspect = false; });
}

Element Slot(ItemStoreManager& slot) {
  slot.colorProduct = kWhite.WithAlpha(0.45f);
  // Change starts hidden and Assign does not, so a slot looks unassigned until its manager
  // switches them.
  return Blank("Slot")
      .Size(kSlotSize.x, kSlotSize.y)
      .Add(Swatch(kWhite.WithAlpha(0.45f), 0, 0, 10).Stretch(3, 4, 3, kBoardHeight + 2))
      .Add(Picture({}, 64).At(anchor::kTop, 0, -7).Bind(slot.imageProduct))
      // Outlined, so that it reads on every kind's board and leaves nothing behind when hidden.
      .Add(Label()
               .FontSize(22)
               .OneLine()
               .Outlined()
               .At(anchor::kBottom, 0, 3)
               .Bind(slot.textQuantityProduct))
      .Add(IconButton("Assign", Icon::Plus, theme::kGreen, theme::kSmallestTarget)
               .At(anchor::kTop, 0, -10)
               .OnClick(slot, &ItemStoreManager::AddBtnClick)
               .Bind(slot.addBtn))
      .Add(Layer(Portrait(Icon::TurnRight, 32, theme::kAmber).At(anchor::kTopRight, -1, -1))
               .Name("Change")
               .OnClick(slot, &ItemStoreManager::ChangeBtnClick)
               .Hidden()
               .Bind(slot.rotateBtn));
}

std::vector<std::string> RowNames() {
  // Takes the largest count in the shipped data, so that list must not be empty. If it is 12, the
  // names run from Shelf_1 to Shelf_12, whether or not some shelf has each count.
  const int most = std::ranges::max(ProductContainer::Shipped().shelfContainer, {},
                                    &ShelfStat::quantityOfShelfCompartment)
                       .quantityOfShelfCompartment;
  std::vector<std::string> names;
  for (int slots = 1; slots <= most; ++slots) {
    names.push_back(std::string(kRowPrefix) + std::to_string(slots));
  }
  return names;
}

void BuildShelfRow(SceneObject& root) {
  auto& row = root.Add<ShelfManagerUI>(RowPictures());
  // The two backgrounds come first so that they lie behind the slots.
  Elements slots{Stretched(row.bgImage).Stretch(),
                 Stretched(row.bgImageUp).Stretch(0, kSlotSize.y - kBoardHeight, 0, 0)};
  // "Shelf_4" leaves "4", so four copies of the slot are added, each binding its manager into the
  // row's list. The name must be one from RowNames, since without a number after the prefix there
  // is no value to take.
  slots.insert(slots.end(), *ParseInt(root.name.substr(kRowPrefix.size())),
               Driven<ItemStoreManager>("Slot", Slot).Bind(row.itemStoreManagers));
  ListRow(Picture({}, kSlotSize.y).Bind(row.typeImage), Row(slots).Gap(2).Padding(6, 0))
      .Padding(12, 8)
      .BuildOn(root);
}

Element Category(TypeContain kind, const std::string& name) {
  // Captures by value, because `name` is only a reference and the face may be built after this
  // call has returned.
  const auto face = [=](SelectTypeProductManage& button) {
    button.manager_1_Sprite = Sprite("Management/Category");
    button.manager_2_Sprite = Sprite("Management/Category selected");
    return Row(Picture({}, kCategorySize.x).At(anchor::kCenter).Bind(button.image),
               Picture(ShelfKindIcon(kind), 40),
               Label(Term("Management/" + name)).FontSize(21).OneLine().Bind(button.textType))
        .Gap(6)
        .Padding(8, 0, 8, 4)
        .Size(kCategorySize.x, kCategorySize.y)
        .OnClick(button, &SelectTypeProductManage::Click);
  };
  return Driven<SelectTypeProductManage>(name, face, kind);
}

// Leaves the strip at the top free for the tabs.
Element Rows(LayoutPopupManager& page) {
  return Layer(ScrollColumn(Column().Gap(8).Bind(page.content)).Stretch(0, kTabSize.y + 8, 0, 0));
}

Element StorePage(StoreProductManager& page) {
  return Rows(page).Add(
      Row(Category(TypeContain::Fruit_Shelf, "Fruit"), Category(TypeContain::Shelf, "Shelves"),
          Category(TypeContain::Fridge, "Fridges"), Category(TypeContain::Freezer, "Freezers"))
          .Gap(8)
          .At(anchor::kTopRight, -12, 0));
}

Element WarehousePage(StorageProductManager& page) {
  const auto notice = [](const Art& art, const char* term) {
    return Column(Picture(art, 120), Label(Term(term))).Width(620).At(anchor::kCenter);
  };
  // Both notices are centred on the same spot, so only one can be read at a time.
  return Rows(page)
      .Add(notice(Icon::Lock, "Management/No warehouse").Bind(page.txtUnlockServiceWarehouse))
      .Add(notice(ShelfKindIcon(TypeContain::Warehouse_shelves), "Management/No racks")
               .Bind(page.txtEmptyShelfWarehouse));
}

// `page` is 0 for the store and 1 for the warehouse, the order in which BuildOverview binds the
// layouts. The tabs are listed in that order too, so keep all three in step.
Element PageTab(PopupManagerProduct& popup, int page, const std::string& name, const Art& art) {
  return Row(Picture(art, 38), Label(Term("Management/" + name)).FontSize(22).OneLine())
      .Name(name + "Tab")
      .Gap(8)
      .Size(kTabSize.x, kTabSize.y)
      .OnClick([page] { PopupManagerProduct::ClickLayoutTab(page); })
      .Bind(popup.layoutTabs);
}

void BuildOverview(SceneObject& root) {
  auto& popup = root.Add<PopupManagerProduct>();
  // The sliding part is added to the highlight's own object and kept in popup.objMove, which gives
  // the popup a handle to it.
  const Element highlight = TabHighlight().Tint(theme::kGold).With([&popup](SceneObject& object) {
    popup.objMove = object.Add<SlidingHighlight>();
    popup.objMove->duration = 0.25f;
  });
  const Element tabs = TabTrack(highlight, {PageTab(popup, 0, "Store", Emoji("🏪")),
                                            PageTab(popup, 1, "Warehouse", Emoji("📦"))});
  const Element fillAll = QuietButton("FillAll", Term("Management/Fill all"))
                              .Height(theme::kSmallestTarget)
                              .OnClick([] { GameEvent::FillAll.Raise(); })
                              .Bind(popup.testFill);
  // The warehouse page starts hidden, which leaves the store in view. The store page is bound
  // twice, to the list of layouts and to its own field. The tabs are added last, so that they lie
  // above both pages.
  Page(popup, Term("Management/Title"),
       Blank("Overview")
           .FillWidth()
           .Add(Driven<StoreProductManager>("StorePage", StorePage)
                    .Bind(popup.layouts)
                    .Bind(popup.storeProductManager))
           .Add(Driven<StorageProductManager>("WarehousePage", WarehousePage)
                    .Hidden()
                    .Bind(popup.layouts))
           .Add(tabs.At(anchor::kTopLeft, 4, 0)),
       {.onClose = &PopupManagerProduct::Dismiss, .icon = Emoji("📋"), .extra = fillAll});
}

void BuildChoice(SceneObject& root) {
  auto& item = root.Add<StorageViewItem>();
  // A veil over a locked product, whose name shows through it.
  const Element lock = Column(Picture(Icon::Lock, 44).At(anchor::kTopRight, -8, -8),
                              Badge(Term("Shop/License"), theme::kSoftInk)
                                  .At(anchor::kBottom, 0, 6)
                                  .Bind(item.unlockLicenseParam))
                           .Name("Locked")
                           .Ground(theme::kRule.WithAlpha(0.4f), 18)
                           .LiesOver();
  const Element mark =
      Element("Selected", Shaped(theme::kGreen, {.radius = 18, .border = 5, .hollow = true}))
          .Add(Portrait(Icon::Tick, 38, theme::kGreen).At(anchor::kTopRight, -8, -8));
  // The veil and the selection mark come last and are stretched, so that they cover the picture
  // and text.
  Card(Picture({}, 96).Bind(item.productImg),
       Label().FontSize(20).FillWidth().Height(50).Bind(item.productName),
       Caption(Term("Management/In stock")).FontSize(18).OneLine().Bind(item.countParam),
       lock.Stretch().Bind(item.productLockBg), mark.Stretch().Bind(item.selected))
      .Gap(2)
      .Padding(8, 12)
      .Align(anchor::kTop)
      .OnClick(item, &StorageViewItem::ChooseItem)
      .Bind(item.chooseBtn)
      .BuildOn(root);
  // Has to follow BuildOn, because chooseBtn is filled only when the card is built.
  item.chooseBtn->greysOut = false;
}

void BuildChooser(SceneObject& root) {
  auto& popup = root.Add<PopupStorageProductView>();
  const auto list = [](StorageViewContent& view) {
    return RecyclingColumn({0, 204}, BuildChoice, 5).Bind(view.scrollRect);
  };
  // A click on a card calls ChooseItem on that card alone; Confirm is a separate step on the
  // popup.
  Dialog(popup, Term("Management/Choose"),
         Column(Driven<StorageViewContent>("Products", list).Bind(popup.storageView),
                MainButton("Confirm", Term("Management/Confirm"))
                    .OnClick(popup, &PopupStorageProductView::Confirm))
             .Grow(),
         {.onClose = &PopupStorageProductView::Dismiss, .width = 1040, .height = 670});
}

// The two functions belong together: BuildShelfRow can read only names of the form that RowNames
// makes.
const TemplateFamily kRows("Items UI", RowNames, BuildShelfRow);
const Template kOverview("Popups/PopupManagerProduct", BuildOverview);
const Template kChooser("Popups/PopupStorageProductView", BuildChooser);

}  // namespace
}  // namespace dunholt
