// The big sale and the surprise offer.
#include "content/kit/parts.h"
#include "content/monetisation/offer_kit.h"
#include "content/player/hud.h"
#include "engine/scene/templates.h"
#include "engine/ui/drawing.h"
#include "monetisation/offers/big_sale.h"
#include "monetisation/offers/popup_surprise_offer.h"
#include "monetisation/offers/surprise_offer.h"

namespace dunholt {
namespace {

using namespace kit;

// Of the surprise offer's card: room for its title, its countdown and its buy button.
constexpr float kNarrowestOffer = 680;

// Burst asks for this drawing by the same text, so the two names must change together.
const SpriteDefinition kBurst(
    "Rewards/Burst", Drawn([](Drawing& d) {
      d.Solid(Figure::Star({50, 50}, 47, 39, 14).Grown(1), theme::kRed, 2.5f);
    }));

// A red star with a few large words on it. Bind gives the Text.
Element Burst(float size) {
  // The text scales with the star: at 136 its font size is 136 * 0.21 = 28.56 and its inset 136 *
  // 0.12 = 16.32, at 120 they are 25.2 and 14.4.
  return Picture(Sprite("Rewards/Burst"), size)
      .Name("Burst")
      .Add(Label().FontSize(size * 0.21f).Outlined(theme::kRed.Darker(0.45f)).Stretch(size * 0.12f))
      .Turned(-10);
}

// The type parameter hides kit's Row inside this function, which is why the layout has to write
// kit::Row.
template <class Row>
Element SaleBundle(PopupBigSales& popup, const std::string& name, Currency currency, Color color) {
  const auto layOut = [=](Row& row) {
    const Bundle bundle = BundleOf(row.pack);
    // This relies on a pack holding a single currency: 0 + 500 + 0 reads 500. The text is made
    // once, when the layout runs, and does not follow a later change of row.pack.
    const std::string amount = std::to_string(bundle.cash + bundle.mcoin + bundle.ticket);
    const Element offer = Column(Title(amount).FontSize(84).Outlined(),
                                 Heading(Term("Currency page/" + name)).Outlined(), Space(12),
                                 BuyButton().MinSize(240, 72).Bind(row.buyBtn));
    return Festive(
               kit::Row(Prize(Pile(currency, 5), 240).Bind(row.iconSpawn), offer.Gap(0).Width(300),
                        Stack(Burst(136).Bind(row.multiplierTxtValue))
                            .At(anchor::kTopRight, -12, -12)
                            .Pulsing()),
               color)
        .Gap(30)
        .Padding(0, 0, 90, 0)
        .Height(380)
        .Clipped();
  };
  // The word template is needed because the type of Driven<Row> depends on the parameter. Binding
  // as BigSalesElement lets the three element types share popup.elements, in the order in which
  // BuildBigSale lays them out.
  return Driven<Row>(name + "Bundle", layOut).template Bind<BigSalesElement>(popup.elements);
}

Element SaleTab(PopupBigSales& popup, const std::string& name, Currency currency) {
  // The click passes the number of the enum value, not the tab's place in the row, so renumbering
  // Currency changes what SelectCurrency receives.
  return Tab(name + "Tab", Term("Currency page/" + name), currency)
      .MinSize(200, 60)
      .OnClick(popup, [&popup, currency] { popup.SelectCurrency(static_cast<int>(currency)); })
      .With([&popup](SceneObject& tab) {
        // The three lists grow together, one entry for a tab, so an index means the same tab in
        // each. On and Off must match the names of the children that Tab makes.
        popup.parentButton.push_back(tab);
        popup.select.push_back(tab.Find("On"));
        popup.notSelect.push_back(tab.Find("Off"));
      });
}

void BuildBigSale(SceneObject& root) {
  auto& popup = root.Add<PopupBigSales>();
  // The bundles follow the order of the tabs. The first starts visible, and the other two are
  // built hidden but are still bound to popup.elements.
  Dialog(
      popup, Term("Offer/Big sale"),
      Column(Row(SaleTab(popup, "Cash", Currency::Cash), SaleTab(popup, "Mcoin", Currency::Mcoin),
                 SaleTab(popup, "Tickets", Currency::Ticket))
                 .Height(60),
             SaleBundle<BigSalesElementCash>(popup, "Cash", Currency::Cash, theme::kBlue),
             SaleBundle<BigSalesElementMcoin>(popup, "Mcoin", Currency::Mcoin, theme::kPurple)
                 .Hidden(),
             SaleBundle<BigSalesElementTicket>(popup, "Tickets", Currency::Ticket, theme::kTeal)
                 .Hidden()),
      {.onClose = PopupBigSales::ButtonClose,
       .width = 880,
       .color = theme::kRed,
       .icon = Emoji("🏷️"),
       .extra = CountdownPill().Bind(popup._timeToEnd)});
}

Element OfferSlots(const char* name, std::vector<Ref<SurpriseOfferRewardDisplay>>& slots) {
  constexpr int kSlots = 6;
  const auto layOut = [](SurpriseOfferRewardDisplay& slot) {
    return Card(Picture({}, 68).Bind(slot.rewardIcon), Heading().OneLine().Bind(slot.valueText))
        .Padding(8)
        .Gap(0)
        .Size(120, 126)
        .OnClick(slot, &SurpriseOfferRewardDisplay::Explain);
  };
  // Each row gets its six slots at build time, however many rewards the offer holds. Their
  // pictures start empty, to be set through rewardIcon.
  return Row(Elements(kSlots, Driven<SurpriseOfferRewardDisplay>("Slot", layOut).Bind(slots)))
      .Name(name);
}

void BuildSurpriseOffer(SceneObject& root) {
  using Offers = SurpriseOfferManager;
  auto& popup = root.Add<PopupSurpriseOffer>();
  // The keys are the manager's own constants, so a new kind of reward there needs an entry here to
  // have an icon.
  popup.iconDictionary = {{std::string(Offers::CASH), Pile(Currency::Cash, 3)},
                          {std::string(Offers::MCOIN), Pile(Currency::Mcoin, 3)},
                          {std::string(Offers::TICKET), Pile(Currency::Ticket, 3)},
                          {std::string(Offers::BOX), Emoji("📦")},
                          {std::string(Offers::BAIT), Sprite("Bait Icon/Emperor Bait")},
                          {std::string(Offers::HOUSE), Emoji("🧱")}};
  const auto swelling = [](SceneObject& object) { object.Add<SurpriseOfferVfxScale>(); };
  const Element bonus =
      Badge(Term("Offer/And again"), theme::kAmber).FontSize(26).Padding(22, 4).With(swelling);
  const Element items = Festive(Column(OfferSlots("Main", popup.mainRewards), bonus,
                                       OfferSlots("Bonus", popup.bonusRewards)),
                                theme::kPurple)
                            .Padding(20, 24)
                            .FillWidth(false);
  // The text and the star around it are bound apart, so that the whole star can be switched
  // through discountObject. Its left edge lies 220 - 60 = 160 from the centre, while a centred
  // button of the least width, 260, ends at 130.
  const Element discount = Stack(Burst(120).Bind(popup.discountText))
                               .With(swelling)
                               .Pivot(anchor::kCenter)
                               .At(anchor::kCenter, 220, 2)
                               .Bind(popup.discountObject);
  // The manager is looked up at the click, not while the popup is built, so building the popup
  // does not need it.
  const Element buy = BuyButton().MinSize(260, 72).OnClick([] { Offers::Instance()->Buy(); });
  const auto layOutInfo = [](CurrencyInfo& info) {
    // The pivot lies 0.7 of the card's height below its lower edge, so a card 100 high floats from
    // 70 to 170 above the point where it is placed, with its arrow pointing down at it.
    return InfoCard(Column(Label().Bind(info.nameText), Caption().Bind(info.localizedText)).Gap(0),
                    ArrowDirection::Down)
        .Width(300)
        .At(anchor::kCenter)
        .Pivot({0.5f, -0.7f});
  };
  // The confetti bursts from behind the card, so that no piece covers an amount.
  Layer(Backdrop(), Confetti(),
        DialogCard({}, Column(items, Row(buy, discount)).Gap(20),
                   {.onClose = [&popup] { popup.Close(); },
                    .width = 900,
                    .color = theme::kRed,
                    .icon = Emoji("🎉"),
                    .title = &popup.titleText,
                    .extra = CountdownPill().Bind(popup.timeText)})
            .With([](SceneObject& card) {
              // As wide as the rewards that the offer holds, which may be fewer than six.
              Sizing& sizing = SizingOf(card);
              sizing.fitWidth = true;
              // A full row needs at least 6 * 120 = 720, which is more than this minimum, so the
              // slots set the width. Three slots take about 360, and then the minimum holds.
              sizing.min.x = kNarrowestOffer;
            })
            .At(anchor::kCenter)
            .Bind(popup.container)
            .With(hud::StandOverHud),
        Driven<CurrencyInfo>("Info", layOutInfo).Hidden().Bind(popup.currencyInfo))
      .BuildOn(root);
}

const Template kBigSale("Popups/PopupBigSales", BuildBigSale);
// This name comes from the popup's class, so it cannot drift from it, whereas the big sale's name
// is spelled out and must be kept equal by hand.
const Template kSurpriseOffer(PopupSurpriseOffer::kTemplate, BuildSurpriseOffer);

}  // namespace
}  // namespace dunholt
