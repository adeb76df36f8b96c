// The cash drawer, the card keypad and the tip jar's dialog. The first two keep clear of the
// counter's screen, which the player reads while using them.
#include <fmt/core.h>

#include "content/customers/checkout.h"
#include "content/customers/counter_models.h"
#include "content/kit/kit.h"
#include "customers/checkout/payment_popups.h"
#include "customers/checkout/popup_tip_reward.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/scene/templates.h"
#include "engine/ui/controls.h"
#include "engine/ui/drawing.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "framework/audio/button_sounds.h"

namespace dunholt {
namespace {

using namespace kit;

// Builds the cash drawer, the keypad, the tip dialog and the pictures of the jar, and registers
// them by name as the program starts. Each popup's builder first adds the popup component to its
// root and then binds widgets to that component's fields, so the component has to exist before the
// layout is made. The drawer and the keypad end in Present, which gives both the same layer and
// motion, while the tip dialog goes through the kit's Dialog. Colours, captions and coin sizes
// come from the counter's models, so a button matches the piece it stands for.
constexpr Color kCasing = Color::Hex(0x46505E);
constexpr Color kRecess = Color::Hex(0x2A303A);
constexpr float kCompartmentWidth = 124;
constexpr Vec2 kKeySize{84, 66};

Element Casing(Element content) {
  return content.Padding(12).Ground(kCasing, 22).Border(4, kRecess).Shadow().BlocksTouches();
}

// No dimming, but no taps on the world either.
void Present(PaymentPopup& popup, Element panel) {
  Overlay(popup, Layer(panel.Bind(popup.bgScale)));
  popup.canLook = false;
  popup.isScaleBG = true;
  popup.customScale = Vec3(0.8f);
  // OutBack runs a little past its end value and then settles, so the panel pops in; InQuad starts
  // slowly and speeds up as it leaves.
  popup.animShow = Ease::OutBack;
  popup.animHide = Ease::InQuad;
  popup.animDuration = 0.16f;
}

Element DoneButton(PaymentPopup& popup) {
  return MainButton("Done", Row(Picture(Icon::Tick, 34), Label(Term("Checkout/Done"))))
      .Bind(popup.doneButton);
}

// The cash drawer.

Element PieceFace(CashItemType type) {
  const Color color = counter::ColorOf(type);
  const Vec2 size = IsCoin(type) ? Vec2(76 * counter::CoinScale(type)) : Vec2(112, 64);
  const float radius = IsCoin(type) ? size.y / 2 : 7;
  // The extra 6 makes a coin's inner swatch as wide as it is high, hence round. A 50-cent coin is
  // 76 across: 76 - 20 + 6 = 62 wide, 76 - 14 = 62 high, radius 31. A note is 112 by 64 and gets a
  // strip of 84 by 50 with round ends.
  const float inset = IsCoin(type) ? 10 : 14;
  return Stack(
      Swatch(color, size.x, size.y, radius).Border(3, color.Darker(0.25f)),
      Swatch(color.Lighter(0.4f), size.x - 2 * inset + (IsCoin(type) ? 6 : 0), size.y - 14,
             size.y / 2 - 7),
      Label(counter::CaptionOf(type)).FontSize(IsCoin(type) ? 24 : 32).Ink(color.Darker(0.68f)));
}

// The piece's type travels in the CashItem component; the button's name is the enumerator's, the
// same name that the pooled piece has.
Element Compartment(CashItemType type) {
  return Stack(PieceFace(type))
      .Size(kCompartmentWidth, 82)
      .Ground(kRecess, 12)
      .Name(EnumName(type))
      .Tappable()
      .With([type](SceneObject& button) {
        button.Add<CashItem>(type);
        button.Add<PaymentButton>(IsCoin(type) ? PayMentSoundType::cents : PayMentSoundType::cash);
      });
}

void BuildCashDrawer(SceneObject& root) {
  auto& popup = root.Add<PopupPaymentCash>();
  Elements notes, coins;
  // Sorting by IsCoin keeps the enum's order within each row, so a new enumerator gets a
  // compartment here without further work.
  for (const CashItemType type : EnumValues<CashItemType>()) {
    (IsCoin(type) ? coins : notes).push_back(Compartment(type));
  }
  const Element corrections = Row(ColorButton("TakeBack", Picture(Icon::TurnLeft, 40), theme::kBlue)
                                      .Size(104, 76)
                                      .OnClick(&FuntionKeyboard::DespawnCash),
                                  DangerButton("Clear", Picture(Icon::Trash, 40))
                                      .Size(104, 76)
                                      .OnClick(&FuntionKeyboard::ClearCash));
  Present(popup, Casing(Row(Column(Row(notes).Gap(8), Row(coins).Gap(8)).Gap(8),
                            Column(corrections, DoneButton(popup).FillWidth().Height(84)))
                            .Gap(16))
                     .At(anchor::kBottom, 0, 8));
}

// The keypad.

// A desktop's keyboard presses the keys too: the digits, the point and Backspace.
void AddShortcut(SceneObject& key, TypeKeyboardItem type, int digit) {
  switch (type) {
    case TypeKeyboardItem::number:
      key.Add<KeyShortcut>(std::to_string(digit));
      break;
    case TypeKeyboardItem::dot:
      key.Add<KeyShortcut>(".");
      break;
    case TypeKeyboardItem::erase:
      key.Add<KeyShortcut>("", Key::Backspace);
      break;
    // Clearing the whole entry has no shortcut. It is listed so that the switch names each kind of
    // key that this file makes.
    case TypeKeyboardItem::delete_all:
      break;
  }
}

// The digit counts for number keys; the others leave it at 0, and AddShortcut doesn't read it for
// them.
Element Key(Element button, TypeKeyboardItem type, int digit = 0) {
  return button.With([type, digit](SceneObject& key) {
    key.Add<KeyboardItem>(type, digit);
    key.Add<CaculatorButton>();
    AddShortcut(key, type, digit);
  });
}

Element SymbolKey(std::string name, std::string symbol) {
  return QuietButton(std::move(name), std::move(symbol)).FontSize(36).Size(kKeySize.x, kKeySize.y);
}

Element DigitKey(int digit) {
  return Key(SymbolKey(fmt::format("Key{}", digit), std::to_string(digit)),
             TypeKeyboardItem::number, digit);
}

void BuildKeypad(SceneObject& root) {
  auto& popup = root.Add<PopupPaymentCreditCard>();
  auto& entry = root.Add<UISellingDisplay>();
  entry.isValuePay = true;

  // Twelve keys for a grid of three columns: 1 to 9, then the point, 0 and erase as the last row.
  // The order of the pushes is the layout.
  Elements keys;
  for (int digit = 1; digit <= 9; ++digit) keys.push_back(DigitKey(digit));
  keys.push_back(Key(SymbolKey("KeyDot", "."), TypeKeyboardItem::dot));
  keys.push_back(DigitKey(0));
  keys.push_back(
      Key(ColorButton("Erase", Picture(Icon::Back, 34), theme::kBlue).Size(kKeySize.x, kKeySize.y),
          TypeKeyboardItem::erase));
  const Element clear =
      Key(DangerButton("Clear", Picture(Icon::Trash, 34)).Size(kKeySize.x, kKeySize.y),
          TypeKeyboardItem::delete_all);
  // Three keys and the two gaps of 8 between them: 3 * 84 + 16 = 268. The bottom row comes to the
  // same, 84 for clear, a gap of 8, and 2 * 84 + 8 = 176 for the done button, so a change of gap
  // has to be made in each of these places.
  const float width = 3 * kKeySize.x + 16;
  const Element display = Row(Picture(Emoji("💳"), 40), Spacer(),
                              Label("$0").FontSize(42).Ink(kRecess).OneLine().Bind(entry.textPrice))
                              .Gap(2)
                              .Padding(12, 0)
                              .Size(width, 68)
                              .Ground(Color::Hex(0xC5EBC0), 12)
                              .Clipped();
  Present(popup, Casing(Column(display, Grid(3, keys).Gap(8),
                               Row(clear, DoneButton(popup)
                                              .Size(2 * kKeySize.x + 8, kKeySize.y)
                                              .With([](SceneObject& done) {
                                                // The function Key above doesn't get in the way
                                                // here: a name before :: is looked up among types
                                                // and namespaces, so this is still the engine's Key.
                                                done.Add<KeyShortcut>("", Key::Enter);
                                              }))
                                   .Gap(8))
                            .Gap(8))
                     .At(anchor::kBottomRight, -12, 10));
}

// The tip jar.

void DrawJar(Drawing& d, int level) {
  // Here y grows downwards: the lid is at 13, and the lowest coins are at about 84.
  const Figure glass = Figure::Box({50, 58}, {66, 74}, 17) + Figure::Box({50, 20}, {46, 16}, 4);
  d.Solid(glass, Color::Hex(0xCDEBF2), 2.5f);
  // A fixed seed gives the same scatter at each painting. From level 1 up the rows draw the same
  // numbers in the same order, so a higher level keeps the coins of the one below and adds a row
  // on top.
  RandomSource scatter(3);
  for (int row = 0; row <= level; ++row) {
    // Level 0 is a lone coin, and the others have four in a row. With the scatter and the radius
    // of 8 they span x from 21 to 78.5, within the glass, which runs from 17 to 83.
    for (int i = 0; i < (level == 0 ? 1 : 4); ++i) {
      const Vec2 center{31 + 12.5f * i + scatter.Range(-2.f, 2.f),
                        84 - 9.5f * row + scatter.Range(-2.f, 1.f)};
      d.Solid(Figure::Circle(center, 8), (i + row) % 3 == 2 ? Color::Hex(0xD5DCE0) : theme::kGold,
              1.5f);
    }
  }
  d.Fill(Figure::Line({{24, 40}, {24, 58}}, 4), kWhite.WithAlpha(0.75f));
  d.Solid(Figure::Box({50, 13}, {54, 12}, 5), Color::Hex(0xF0764F), 2);
}

// Receives the part of the sprite's name after the folder, such as "3". A name that isn't a number
// yields an empty painter.
SpritePainter JarPicture(std::string_view name) {
  const std::optional<int> level = ParseInt(name);
  if (!level) return {};
  return Drawn([level](Drawing& d) { DrawJar(d, *level); });
}

void BuildTipReward(SceneObject& root) {
  auto& popup = root.Add<PopupTipReward>();
  Elements jars;
  // The pictures are bound to one field in order of level and stacked in one place.
  for (int level = 0; level < counter::kJarLevels; ++level) {
    jars.push_back(Picture(TipJarSprite(level), 170).Bind(popup.tipBox));
  }
  const Words collect = Term("Tips/Collect");
  // The ad button fills both adsReward and freeReward, so whatever the popup does to either field
  // acts on the same button, and its tap calls FreeReward in both cases.
  Dialog(popup, Term("Tips/Title"),
         Column(Stack(jars), Label(Term("Tips/About")),
                Well(Price(Currency::Cash, {}, 40).Bind(popup.currentTip).Bind(popup.cashIconTip),
                     Bar(theme::kGold).Bind(popup.currentProcess)),
                TicketButton("UseTicket", collect)
                    .Bind(popup.ticketReward)
                    .OnClick(popup, &PopupTipReward::UseTicketReward),
                AdButton("WatchAd", collect)
                    .Bind(popup.adsReward)
                    .Bind(popup.freeReward)
                    .OnClick(popup, &PopupTipReward::FreeReward)),
         {.onClose = [&popup] { popup.ButtonClose(); }, .width = 540});
}

// The prefix has to agree with the one in TipJarSprite, or the jar's pictures are not found.
const SpriteFolder kJarPictures("Tip Jar/", JarPicture);
const Template kCashDrawer("Popups/PopupPaymentCash", BuildCashDrawer);
const Template kKeypad("Popups/PopupPaymentCreditCard", BuildKeypad);
const Template kTipReward("Popups/PopupTipReward", BuildTipReward);

}  // namespace

Sprite TipJarSprite(int level) { return Sprite(fmt::format("Tip Jar/{}", level)); }

// BtnTip is added first, since the badge and the dot are bound to its fields.
Element WithTipAmount(Element button) {
  return button.With([](SceneObject& object) {
    auto& tip = object.Add<BtnTip>();
    Badge("1.00", theme::kGreen).At(anchor::kBottom, 0, -12).Bind(tip.tipText).AddTo(object);
    NoticeDot().Bind(tip.notiTipReward).AddTo(object);
  });
}

}  // namespace dunholt
