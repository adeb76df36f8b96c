// The two panels of the store's outside, beside the decorations of the computer's shop: the roof
// colours, and the sign.
#include "building/exterior/roof_color_shop.h"
#include "content/kit/kit.h"
#include "content/stock/shop_kit.h"
#include "engine/core/strings.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"

namespace dunholt {
namespace {

using namespace kit;

constexpr int kLongestName = 14;
// The colours of the sign's letters.
constexpr const char* kInks[] = {"#505050", "#D9583F", "#3F86D4", "#4E9E5F", "#E9B53F", "#7A5BC0"};

// Bind ties each element to a field of the row's component. The card is 180 wide with 12 of
// padding on each side, which leaves 156 for the swatch of 150.
void BuildRoofRow(SceneObject& root) {
  auto& row = root.Add<ItemRoofShopColorUI>();
  Card(Column(Swatch(kWhite, 150, 90, 16).Bind(row.roofImg),
              MainButton("Buy", Price(Currency::Cash).Bind(row.price)).Bind(row.buyButton),
              QuietButton("Use", Term("Exterior/Use")).Bind(row.selectButton).Bind(row.owner))
           .Gap(10),
       Picture(Icon::Tick, 46).Tint(theme::kGreen).At(anchor::kTopRight, -4, -4).Bind(row.chosen))
      .Padding(12)
      .Width(180)
      .BuildOn(root);
}

// Four cards of 180 with three gaps of 14 take 762 of the dialog's 900.
void BuildRoofColors(SceneObject& root) {
  auto& popup = root.Add<PopupRoofColor>();
  Dialog(popup, Term("Exterior/Roof title"),
         Column(Caption(Term("Exterior/Roof body")),
                ScrollColumn(Grid(4, {}).Gap(14).Name("Colors").With([](SceneObject& grid) {
                  // The shop sits on the grid itself and gets that same grid as its content.
                  grid.Add<RoofColorShop>().content = grid;
                })).Height(440)),
         {.onClose = PopupRoofColor::Dismiss, .width = 900});
}

// A button in the colour, ticked while it is the chosen one.
Element InkButton(const char* ink) {
  // Skips the '#': "#505050" makes the name "Ink505050", different for each ink.
  const std::string name = std::string("Ink") + (ink + 1);
  // Every entry of kInks has to be a colour that ParseColor can read, as the result is
  // dereferenced at once.
  const Color color = *ParseColor(ink);
  // The lambda copies the pointer alone, which stays good because the inks are string literals.
  return Driven<ShopNameColorBtn>(name, [=](ShopNameColorBtn& button) {
    button.colorId = ink;
    const Face tick(Picture(Icon::Tick, 30).Bind(button.choosingColor));
    return ColorButton(name, tick, color).Size(64, 64).Bind(button.btn);
  });
}

Element SignPanel(ShopNamePanel& panel) {
  Element inks = Row({}).Gap(12);
  // The row is put together ahead of the column, one button for each ink in the order of kInks,
  // each bound to the same btns.
  for (const char* ink : kInks) inks = inks.Add(InkButton(ink).Bind(panel.btns));
  return Column(Well(Heading().FontSize(44).OneLine().Bind(panel.shopNameText)).Name("Preview"),
                InputField("Name", Term("Exterior/Name placeholder"), kLongestName)
                    .Bind(panel.nameInput),
                Label(Term("Exterior/Letters")), inks,
                MainButton("Save", Term("Exterior/Save")).OnClick(panel, &ShopNamePanel::Save))
      .Gap(16);
}

void BuildShopSign(SceneObject& root) {
  auto& popup = root.Add<PopupShopSign>();
  Dialog(popup, Term("Exterior/Sign title"), Driven<ShopNamePanel>("Panel", SignPanel),
         {.onClose = PopupShopSign::Dismiss, .width = 700});
}

const Template kRoofRow("Items UI/ItemRoofColor", BuildRoofRow);
const Template kRoofColors("Popups/PopupRoofColor", BuildRoofColors);
const Template kShopSign("Popups/PopupShopSign", BuildShopSign);

}  // namespace
}  // namespace dunholt
