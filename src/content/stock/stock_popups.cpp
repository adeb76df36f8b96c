// The dialogs about prices and shelves, and the cards that tell of boxes.
#include "building/decor/decor_popups.h"
#include "building/furniture/furniture_popups.h"
#include "content/kit/kit.h"
#include "engine/scene/templates.h"
#include "player/hud/floating_room.h"
#include "stock/boxes/box_popups.h"
#include "stock/products/popup_set_price.h"
#include "stock/shelves/shelf_popups.h"

namespace dunholt {
namespace {

using namespace kit;

// Dark enough for the white and sand-coloured text of the readouts to stand out.
constexpr Color kDisplay = Color::Hex(0x2C3A45);

// It acts while it is held, and so not on the click.
Element StepButton(std::string name, Icon icon, PopupSetPrice& popup, void (PopupSetPrice::*down)(),
                   void (PopupSetPrice::*up)()) {
  // The two method pointers are copied because the parameters are gone once StepButton returns,
  // while the popup is held by reference and has to exist when the button is built.
  return IconButton(std::move(name), icon).With([&popup, down, up](SceneObject& button) {
    auto& pointer = button.Add<PointerEvents>();
    pointer.pressed.Subscribe(popup, down);
    pointer.released.Subscribe(popup, up);
  });
}

// Stands on the slider, to be moved along it.
Element Flag(Words words, Color color, Ref<Widget>& flag) {
  // The badge sits on top of a thin bar, and the pivot is at the bottom, so it is the foot of the
  // bar that marks a spot on the slider. The popup gets the whole column through `flag` and can
  // shift badge and bar as one.
  return Column(Badge(std::move(words), color), Swatch(color, 4, 12, 2))
      .Name("Flag")
      .Gap(0)
      .At(anchor::kLeft, 0, 14)
      .Pivot(anchor::kBottom)
      .Bind(flag);
}

Element PriceSlider(PopupSetPrice& popup) {
  // The callback reads popup.priceSlider, so it depends on Bind having filled that field by the
  // time it runs. Both handlers hang on the same event: a change of value updates the price and
  // also drives the sliding sound, whether it comes from a drag or from code that raises the
  // event.
  return SliderBar("PriceSlider").Grow().Bind(popup.priceSlider).With([&popup](SceneObject&) {
    Slider& slider = *popup.priceSlider;
    slider.onValueChanged.Subscribe(popup, &PopupSetPrice::ChangeCurrentPrice);
    slider.onValueChanged.Subscribe(popup, &PopupSetPrice::SlideChangeValueSound);

    // The flags and the hand become siblings of the handle. They share its parent's coordinates,
    // so a position along the slider means the same for all of them.
    SceneObject& handleArea = *slider.handle->Object().Parent();
    Flag(Term("Price/Cost flag"), theme::kRed, popup.flagImportPrice).AddTo(handleArea);
    Flag(Term("Price/Market flag"), theme::kBlue, popup.flagMarketPrice).AddTo(handleArea);
    // Later siblings are drawn over earlier ones. Moving the handle to the end here puts it above
    // the two flags, and the hand added next still lands above the handle.
    slider.handle->Object().MoveToLast();
    // The hand bobs inside a holder of size 1, and it is the holder that the popup gets. The popup
    // can therefore place or hide the hand without disturbing the bobbing, which moves only the
    // inner picture.
    Stack(TutorialHand().At(anchor::kCenter).Bobbing(90, 0))
        .Name("SliderHand")
        .Size(1)
        .At(anchor::kLeft)
        .Bind(popup.setUpSliderHandTut)
        .AddTo(handleArea);
  });
}

// The value comes in as a finished element, so each caller styles and binds its own text before
// handing it over.
Element Readout(Words name, Element value) {
  return Column(Caption(std::move(name)).Ink(theme::kSand), std::move(value)).Gap(0);
}

// The component is added first because the elements below bind to its fields and subscribe its
// methods. They are only descriptions until Dialog puts them under the popup at the end.
void BuildSetPrice(SceneObject& root) {
  auto& popup = root.Add<PopupSetPrice>();
  const Element product =
      Row(Portrait({}, 128).Bind(popup.productImg),
          Column(Title().Align(anchor::kLeft).FillWidth().OneLine().Bind(popup.productName),
                 Fact(Term("Price/Cost"), Heading().Bind(popup.importPrice)),
                 Fact(Term("Price/Market"), Heading().Bind(popup.marketPrice)))
              .Gap(4)
              .Grow())
          .Gap(24);
  // The weights 3 and 2 give the player's own price the larger share of the width. The profit text
  // gets no fixed ink here, unlike the price beside it.
  const Element display =
      Row(Readout(Term("Price/Your price"), Title().Ink(kWhite).Bind(popup.currentPrice)).Grow(3),
          Readout(Term("Price/Profit"), Title().Bind(popup.profitPrice)).Grow(2))
          .Padding(16, 10)
          .Ground(kDisplay);
  // The padding of 30 leaves room for the flags that rise above the slider. Each step button pairs
  // a press with its own release method; mixing up the pairs would leave a held step without its
  // matching end.
  const Element slider =
      Row(StepButton("Decrease", Icon::Minus, popup, &PopupSetPrice::PoinDownDecrease,
                     &PopupSetPrice::PoinUpDecrease),
          PriceSlider(popup),
          StepButton("Increase", Icon::Plus, popup, &PopupSetPrice::PoinDownIncrease,
                     &PopupSetPrice::PoinUpIncrease))
          .Padding(0, 30, 0, 4);
  // Both binds are on the same Price element, so mCoinUse and mCoin are two handles on one readout
  // inside the button.
  const Element accept =
      MainButton("Accept", Row(Label(Term("Price/Accept")),
                               Price(Currency::Mcoin).Bind(popup.mCoinUse).Bind(popup.mCoin)))
          .MinSize(260, 64)
          .OnClick(popup, &PopupSetPrice::Accept);
  Dialog(popup, Term("Price/Title"), Column(product, display, slider, accept),
         {.width = 700, .icon = Emoji("🏷️")});
}

// Picture and level are passed by reference so that one layout serves both the current and the
// next level, each bound to different fields of the popup.
Element LevelCard(Ref<Image>& picture, Ref<Text>& level) {
  return Card(Picture({}, 190).Bind(picture), Heading(Term("Shelf/Level")).Bind(level)).Grow();
}

void BuildUpgradeShelf(SceneObject& root) {
  auto& popup = root.Add<PopupUpgradeShelf>();
  // Cash and Mcoin prices are both built into the one button, and each is bound twice. Which of
  // them is shown is left to the popup; nothing is chosen here.
  const Element price = Row(Label(Term("Shelf/Upgrade")),
                            Price(Currency::Cash).Bind(popup.cashRequire).Bind(popup.upgByCash),
                            Price(Currency::Mcoin).Bind(popup.mcoinRequire).Bind(popup.upgByMcoin));
  // Only the card of the next level gets the gold border. Closing is routed through the popup's
  // own Close rather than left to the dialog's default.
  Dialog(popup, Term("Shelf/Upgrade title"),
         Column(Row(LevelCard(popup.currentShelfImg, popup.currentLvParam),
                    Picture(Icon::Right, 48).Tint(theme::kGreen),
                    LevelCard(popup.nextLvShelfImg, popup.nextLvParam).Border(4, theme::kGold)),
                Label(Term("Shelf/Profit")).Ink(theme::kGoodInk).Bind(popup.profitParam),
                MainButton("Upgrade", price).OnClick(popup, &PopupUpgradeShelf::Confirm))
             .Gap(18),
         {.onClose = [&popup] { popup.Close(); }, .width = 660});
}

void BuildSellShelf(SceneObject& root) {
  auto& popup = root.Add<PopupSellShelf>();
  // Picture and price start empty and are bound to the popup, which has to fill them for the item
  // being sold. Both answers go through popup methods, so no selling happens in this layout.
  Dialog(
      popup, Term("Shelf/Sell title"),
      Column(
          Picture({}, 190).Bind(popup.shelfImg),
          Price(Currency::Cash, {}, 34).Bind(popup.sellPriceText),
          Caption(Term("Shelf/Sell warning")),
          Row(QuietButton("Cancel", Term("Shelf/Keep")).OnClick(popup, &PopupSellShelf::Cancel),
              DangerButton("Sell", Term("Shelf/Sell")).OnClick(popup, &PopupSellShelf::Confirm))),
      {.width = 520});
}

void BuildSellDecor(SceneObject& root) {
  auto& popup = root.Add<PopupSellDecor>();
  Dialog(
      popup, Term("Decor/Sell title"),
      Column(
          Picture({}, 190).Bind(popup.decorImg),
          Price(Currency::Cash, {}, 34).Bind(popup.sellPriceText),
          Caption(Term("Decor/Sell warning")),
          Row(QuietButton("Cancel", Term("Decor/Keep")).OnClick(popup, &PopupSellDecor::Cancel),
              DangerButton("Sell", Term("Decor/Sell")).OnClick(popup, &PopupSellDecor::Confirm))),
      {.width = 520});
}

// Apart from the title, the texts are the ones of the decor dialog. Rewording "Decor/Sell
// warning", "Decor/Keep" or "Decor/Sell" therefore changes both dialogs. Unlike the other two sell
// dialogs, this one also routes closing through a popup method.
void BuildSellHouseFurniture(SceneObject& root) {
  auto& popup = root.Add<PopupSellHouseFurniture>();
  Dialog(popup, Term("House Furniture/Sell title"),
         Column(Picture({}, 190).Bind(popup.furnitureImg),
                Price(Currency::Cash, {}, 34).Bind(popup.sellPriceText),
                Caption(Term("Decor/Sell warning")),
                Row(QuietButton("Cancel", Term("Decor/Keep"))
                        .OnClick(popup, &PopupSellHouseFurniture::Cancel),
                    DangerButton("Sell", Term("Decor/Sell"))
                        .OnClick(popup, &PopupSellHouseFurniture::Confirm))),
         {.onClose = [&popup] { popup.ButtonClose(); }, .width = 520});
}

// The two buttons are bound but get no click handler here, unlike those in the sell dialogs. Their
// behaviour comes from whatever the popup attaches through noButton and yesButton, so both binds
// are needed.
void BuildCheckBoxEmpty(SceneObject& root) {
  auto& popup = root.Add<PopupCheckBoxEmpty>();
  Dialog(popup, Term("Box/Discard title"),
         Column(Portrait().Bind(popup.imageProduct), Label(Term("Box/Discard question")),
                Row(QuietButton("No", Term("Box/Keep")).Bind(popup.noButton),
                    DangerButton("Yes", Term("Box/Discard")).Bind(popup.yesButton)))
             .Gap(18),
         {.width = 560, .color = theme::kRed});
}

// A cream card over the game.
void FloatingCard(BoxPanel& popup, const Element& row, Vec2 point, float y, Floater kind) {
  popup.ignoreMaskClose = true;
  Overlay(popup, Layer(row.Name("Card")
                           .Padding(14, 8, 20, 8)
                           .Ground(theme::kCream, 22)
                           .Shadow()
                           .Fading()
                           .Bind(popup.bgNoti)
                           .At(point, 0, y)));
  // Floating sits on the popup's root but is given the card as its body, so the card can move
  // while the root stays put. The last line reads bgNoti, which the Bind inside Overlay fills; it
  // has to stay after that call.
  auto& floating = popup.Object().Add<Floating>();
  floating.kind = kind;
  floating.body = popup.bgNoti->Get<Widget>();
}

// Under the crosshair, clear of the hint about what is aimed at.
constexpr float kAimedCardY = -150;

// A card about what is aimed at, under the crosshair.
void AimedCard(BoxPanel& popup, const Element& row) {
  FloatingCard(popup, row, anchor::kCenter, kAimedCardY, Floater::AimedBox);
}

// The count starts at "0" until the popup writes the real number. The second row, for the shelf
// type, is what sets this card apart from the three for furniture and decor, which carry a fixed
// unpacking hint there.
void BuildAimedProductBox(SceneObject& root) {
  auto& popup = root.Add<PopupBoxProductInforView>();
  AimedCard(
      popup,
      Row(Picture({}, 68).Bind(popup.productImg),
          Column(Heading().Bind(popup.productName),
                 Row(Picture({}, 34).Bind(popup.shelfTypeImg), Caption().Bind(popup.shelfName))
                     .Gap(6)
                     .Align(anchor::kLeft))
              .Gap(0)
              .Align(anchor::kLeft),
          Badge("0", theme::kTeal).FontSize(26).Bind(popup.count)));
}

// The badge starts at "1" but is still bound, so the popup can overwrite it.
void BuildAimedFurnitureBox(SceneObject& root) {
  auto& popup = root.Add<PopupBoxShelfInforView>();
  AimedCard(popup, Row(Picture({}, 80).Bind(popup.shelfImg),
                       Column(Heading().Bind(popup.shelfName), Caption(Term("Box/Unpack"))).Gap(0),
                       Badge("1", theme::kTeal).FontSize(26).Bind(popup.count)));
}

void BuildAimedDecorBox(SceneObject& root) {
  auto& popup = root.Add<PopupBoxDecorInforView>();
  AimedCard(popup,
            Row(Picture({}, 80).Bind(popup.decorImg),
                Column(Heading().Bind(popup.decorNameText), Caption(Term("Decor/Unpack"))).Gap(0),
                Badge("1", theme::kTeal).FontSize(26).Bind(popup.count)));
}

// Reuses the decor hint "Decor/Unpack", so a change to that text shows on this card too.
void BuildAimedFurnitureBoxOfHouse(SceneObject& root) {
  auto& popup = root.Add<PopupBoxHouseFurnitureView>();
  AimedCard(
      popup,
      Row(Picture({}, 80).Bind(popup.furnitureImg),
          Column(Heading().Bind(popup.furnitureNameText), Caption(Term("Decor/Unpack"))).Gap(0),
          Badge("1", theme::kTeal).FontSize(26).Bind(popup.count)));
}

// Anchored to the bottom edge, 8 units up, and so apart from the cards under the crosshair.
void BuildCarriedBox(SceneObject& root) {
  auto& popup = root.Add<PopupBoxProductView>();
  FloatingCard(popup,
               Row(Picture({}, 40).Bind(popup.productImg), Label().Bind(popup.productNamePut),
                   Heading().Ink(theme::kTeal).Bind(popup.countPut)),
               anchor::kBottom, 8, Floater::CarriedBox);
}

// Nothing else here uses these constants: each does its work in its constructor, pairing a path
// with a builder. The path is the key of the template, so renaming it also means changing whoever
// asks for it.
const Template kSetPrice("Popups/PopupSetPrice", BuildSetPrice);
const Template kUpgradeShelf("Popups/PopupUpgradeShelf", BuildUpgradeShelf);
const Template kSellShelf("Popups/PopupSellShelf", BuildSellShelf);
const Template kCheckBoxEmpty("Popups/PopupCheckBoxEmpty", BuildCheckBoxEmpty);
const Template kAimedProductBox("Popups/PopupBoxProductInforView", BuildAimedProductBox);
const Template kAimedFurnitureBox("Popups/PopupBoxShelfInforView", BuildAimedFurnitureBox);
const Template kSellDecor("Popups/PopupSellDecor", BuildSellDecor);
const Template kAimedDecorBox("Popups/PopupBoxDecorInforView", BuildAimedDecorBox);
const Template kSellHouseFurniture("Popups/PopupSellHouseFurniture", BuildSellHouseFurniture);
const Template kAimedHouseFurnitureBox("Popups/PopupBoxHouseFurnitureView",
                                       BuildAimedFurnitureBoxOfHouse);
const Template kCarriedBox("Popups/PopupBoxProductView", BuildCarriedBox);

}  // namespace
}  // namespace dunholt
