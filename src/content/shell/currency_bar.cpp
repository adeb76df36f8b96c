/*
 * Builds the HUD's counters for cash, mcoin and tickets, and a cash counter that can also be
 * placed alone. Each pill puts its counter component on the object first, then binds the labels,
 * picture and icon start point to that component's fields, and last hands it the button. A tap
 * passes the pill's section to the caller's callback.
 */
#include "content/shell/currency_bar.h"

#include "content/kit/kit.h"
#include "engine/scene/templates.h"
#include "shell/currency/currency_counters.h"
#include "shell/currency/mcoin_system.h"

namespace dunholt {
namespace {

using namespace kit;

constexpr float kHeight = 56;
constexpr float kIconSize = 54;
constexpr Color kGain = Color::Hex(0xA6F28C);
constexpr Color kLoss = Color::Hex(0xFF9C8F);

// Copied into callbacks that outlive the call, but `name` is copied as a bare pointer, so it has
// to point to lasting text such as a literal.
struct CounterLook {
  const char* name;
  Currency currency;
  ShopType section;
  float width;
};

// Under the counter's picture, the one place beside it where nothing else of the HUD lies: under
// the middle of the mcoin counter it lay over the Gifts button and its badge. A gain rises to it
// from lower down, a loss sinks from it.
Element ChangeLabel(const char* name, Color ink, float y) {
  // Half of 54 puts x at 27, which is also the centre of the picture, so the text is centred under
  // it.
  return Label()
      .Name(name)
      .OneLine()
      .Outlined()
      .Ink(ink)
      .At(anchor::kBottomLeft, kIconSize / 2, y)
      .Pivot(anchor::kBottom);
}

// With no shop to open, the plus is faded to 0 rather than left out, so `addIcon` is bound either
// way. The balance stops 38 short of the right edge to clear the plus, which takes 30 + 6 = 36.
Element CounterParts(CurrencyCounter& counter, const CounterLook& look, bool opensShop) {
  return Layer(
      Swatch(theme::kSmoke, 0, 0, 21).Stretch(14, 7, 0, 7),
      Label()
          .Name("Balance")
          .FontSize(26)
          .OneLine()
          .Ink(kWhite)
          .Stretch(kIconSize, 7, 38, 7)
          .Bind(counter.balanceText),
      Picture(look.currency, kIconSize)
          .At(anchor::kLeft, kIconSize / 2)
          .Pivot(anchor::kCenter)
          .Bind(counter.iconTrans),
      Stack(Swatch(theme::kGreen, 30, 30, 15), Picture(Icon::Plus, 18))
          .Name("Plus")
          .Fading(opensShop ? 1 : 0)
          .At(anchor::kRight, -6)
          .Bind(counter.addIcon),
      ChangeLabel("Added", kGain, -27).Bind(counter.addText),
      ChangeLabel("Taken", kLoss, -12).Bind(counter.minusText),
      Space(1).Name("IconStart").At(anchor::kBottom, 0, -260).Bind(counter.iconSpawnTrans));
}

template <class Counter>
Element CounterPill(const CounterLook& look, const OpenCurrencyShop& openShop) {
  // The callback is tested here, once; the builder keeps just the resulting bool.
  return Element(look.name,
                 [look, opensShop = openShop != nullptr](SceneObject& object) {
                   object.GetOrAdd<Widget>();
                   CounterParts(object.Add<Counter>(), look, opensShop).AddTo(object);
                 })
      .Size(look.width, kHeight)
      .OnClick([openShop, look] {
        // An empty callback makes the tap do nothing.
        if (openShop) openShop(look.section);
      })
      .With([](SceneObject& object) {
        // Relies on the button from OnClick and the counter from the builder, so this step stays
        // last.
        const Ref<Button> button = object.Get<Button>();
        button->greysOut = false;  // the balance reads the same while the shop is out of reach
        object.Get<Counter>()->button = button;
      });
}

// `groupText` receives the whole row, while `minute` and `second` receive the captions on either
// side of the colon.
void AddRegenerationTimer(SceneObject& counter) {
  auto& system = counter.Add<McoinSystem>();
  Row(Picture(Icon::Clock, 20), Space(4), Caption().Bind(system.minute), Caption(":"),
      Caption().Bind(system.second))
      .Name("McoinTimer")
      .Gap(1)
      .FontSize(theme::kSmallestText)
      .OneLine()
      .Outlined()
      .At(anchor::kBottom, 8, -18)
      .Bind(system.groupText)
      .AddTo(counter);
}

// Captures the currency by value because the builder runs after this function has returned.
SceneObject::Builder FlyingIcon(Currency currency) {
  return [currency](SceneObject& root) { Picture(currency, 48).At(anchor::kCenter).BuildOn(root); };
}

const Template kCashIcon("Items UI/IconCashSpawn", FlyingIcon(Currency::Cash));
const Template kMcoinIcon("Items UI/IconMcoinSpawn", FlyingIcon(Currency::Mcoin));
const Template kTicketIcon("Items UI/IconTicketSpawn", FlyingIcon(Currency::Ticket));

}  // namespace

Element CashCounter(const OpenCurrencyShop& openShop) {
  return CounterPill<CashManager>({"CashCounter", Currency::Cash, ShopType::Cash, 204}, openShop);
}

// The pills alone take 204 + 164 + 152 = 520 of width.
Element CurrencyBar(const OpenCurrencyShop& openShop) {
  return Row(CashCounter(openShop),
             CounterPill<McoinManager>({"McoinCounter", Currency::Mcoin, ShopType::Mcoin, 164},
                                       openShop)
                 .With(AddRegenerationTimer),
             CounterPill<TicketManager>({"TicketCounter", Currency::Ticket, ShopType::Ticket, 152},
                                        openShop))
      .Name("CurrencyBar");
}

}  // namespace dunholt
