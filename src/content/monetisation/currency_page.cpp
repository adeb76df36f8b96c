// The shop's page of packs, currencies and memberships: one strip that scrolls sideways.
#include <algorithm>
#include <cmath>

#include "content/kit/claim_button.h"
#include "content/kit/parts.h"
#include "content/monetisation/monetisation.h"
#include "content/monetisation/offer_kit.h"
#include "engine/core/strings.h"
#include "engine/text/text_layout.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "monetisation/membership/membership_row.h"
#include "monetisation/packs/item_currency.h"
#include "monetisation/packs/item_pack.h"
#include "shell/config/product_container.h"
#include "stock/shop/shop_type.h"

namespace dunholt {
namespace {

using namespace kit;

constexpr float kPackWidth = 246;
// A pack's picture, a title of up to two lines and its perks, on a screen 720 high.
constexpr float kPackPicture = 104;
// The height of the title's box in TallCard is worked out from this, so a change here keeps room
// for both lines.
constexpr float kPackTitleSize = 28;
// Five perks of 30 with four gaps of 4 come to 166, which leaves 22 for the one second line.
constexpr float kPerksHeight = 188;
// Small enough that five perks, one of them on two lines, stay within their column.
constexpr float kPerkPicture = 30;
constexpr float kCurrencyWidth = 200;
constexpr float kPlanWidth = 400;
// RowsOf counts up from a currency's first pack, so its four values in EntitlementType have to
// follow one another.
constexpr int kPacksPerCurrency = 4;
constexpr float kFreeAmount = 10;
constexpr float kSectionPadding = 14;

// The amounts are those of the grant table, so the two cannot disagree.
std::vector<DetailCurrency> RowsOf(Currency currency, EntitlementType firstPack) {
  // The place in this list is the id of a row on the page. Cash and mcoin have the free row at 0
  // and packs at 1 to 4; tickets have no free row, so their packs are 0 to 3. CurrencySection
  // counts on the same shift.
  std::vector<DetailCurrency> rows;
  if (currency != Currency::Ticket)
    rows.push_back({.isAds = true, .icon = Pile(currency, 1), .unit = kFreeAmount});
  for (int i = 0; i < kPacksPerCurrency; ++i) {
    // Adding up all three amounts saves asking which currency it is, and it is right as long as
    // such a pack holds a single currency. The piles go from 2 to 5, as 1 belongs to the free row.
    const Bundle bundle = BundleOf(firstPack + i);
    rows.push_back({.icon = Pile(currency, i + 2),
                    .unit = static_cast<float>(bundle.cash + bundle.mcoin + bundle.ticket),
                    .pack = firstPack + i});
  }
  return rows;
}

// Made on the first call and kept for good, because each currency row holds a pointer to it.
const CurrencyData& Currencies() {
  static const CurrencyData data{RowsOf(Currency::Ticket, EntitlementType::ticket_01),
                                 RowsOf(Currency::Cash, EntitlementType::cash_01),
                                 RowsOf(Currency::Mcoin, EntitlementType::mcoin_01)};
  return data;
}

// Slides a section's heading along its row to stay at the left of what is in view of the section:
// a section scrolled into view from its end showed an empty band where its name had been.
class HeadingInView final : public Component {
  // Runs late in the frame and works in the row's own units: world lengths are divided by the
  // scale between world and layout, so the result can be used as padding. It needs a ScrollView
  // above it, which CurrencyPage provides.
  void LateFrame() override {
    Widget& row = *Get<Widget>();
    const auto& parts = row.ChildWidgets();
    if (parts.empty()) return;
    const Rect whole = row.WorldRect();
    const float unit = whole.Size().x / row.LocalRect().Size().x;
    const Rect shown = GetInParents<ScrollView>()->Viewport().WorldRect();
    // From the first child's left to the last child's right. Padding moves both alike, so the
    // width does not depend on the shift set in an earlier frame and the heading does not chase
    // itself.
    const float used = (parts.back()->WorldRect().max.x - parts.front()->WorldRect().min.x) / unit;
    // Kept from going below 0, since the clamp below needs its upper bound to be no less than its
    // lower one.
    const float room = std::max(0.f, whole.Size().x / unit - used);
    // A section that begins 300 units left of the view gets a shift of 314, or 200 if there is no
    // more room than that, so the heading stops at the section's end. One that begins 50 units
    // inside the view comes to -36 and is held at 0.
    const float shift = std::clamp((shown.min.x - whole.min.x) / unit + kInset, 0.f, room);
    Layout& layout = *Get<Layout>();
    // Small differences are left alone, so the layout is not edited again in each frame while
    // nothing scrolls.
    if (std::abs(layout.Rules().padding.left - shift) > kSlack)
      layout.EditRules().padding.left = shift;
  }

  // As far from the edge of the view as from the section's own edge.
  static constexpr float kInset = kSectionPadding;
  static constexpr float kSlack = 0.5f;
};

// The name does two jobs: it picks the heading's text and, with "Section" added, names the object.
// Changing it means changing the text's key as well.
Element Section(const std::string& name, Art art, Color color, Elements cards) {
  const Element heading =
      Row(Picture(art, 42), Heading(Term("Currency page/" + name)).OneLine().Outlined())
          .With([](SceneObject& row) { row.Add<HeadingInView>(); });
  return Festive(Column(heading.Align(anchor::kLeft), Row(std::move(cards)).Grow()), color)
      .Name(name + "Section")
      .Padding(kSectionPadding, 10, kSectionPadding, 14)
      .Gap(8)
      .FillHeight();
}

// A line of what a pack or a plan gives.
Element Perk(Art art, Words words, Ref<SceneObject>* origin = nullptr) {
  // With an origin, the picture is also bound to that reference, which lets the row find the spot
  // of this reward on the screen. Perks that pass none are plain lines.
  const Element picture = Picture(art, kPerkPicture);
  return Row(origin ? picture.Bind(*origin) : picture,
             Label(std::move(words)).FontSize(20).Align(anchor::kLeft).Grow())
      .Gap(8)
      .Align(anchor::kLeft);
}

// With the text's parameter "n".
Element Perk(Art art, const std::string& term, float number) {
  // The number goes in after the line is built, as it is a parameter of the translated text.
  // Inactive texts are included, because a perk that is not showing yet would otherwise be missed.
  return Perk(art, Term(term)).With([number](SceneObject& perk) {
    perk.GetInChildren<Text>(Inactive::Include)->SetParameter("n", TrimmedText(number, 1));
  });
}

// As tall as what it holds: a taller screen leaves room around the cards, not inside them.
Element TallCard(Art art, Words title, Elements perks, Element foot) {
  // Picture, title and perks have fixed heights whatever they hold, so dividers and buttons line
  // up from card to card.
  return Card(Portrait(art, kPackPicture),
              // Room for two lines in every card, so that a long title wraps instead of shrinking.
              Heading(std::move(title))
                  .FontSize(kPackTitleSize)
                  .Height(std::ceil(2 * kLineHeight * kPackTitleSize)),
              Divider(), Column(std::move(perks)).Gap(4).Align(anchor::kTop).Height(kPerksHeight),
              foot)
      .Gap(6)
      .Width(kPackWidth);
}

// Packs.

Art PictureOf(PackType pack) {
  constexpr std::array kEmoji{"🔕", "", "🎁", "🧾", "🚚", "🎒", "💎"};
  // Indexed by the value of the pack, so the list must keep the order of PackType. NoAds2 has an
  // icon instead and does not read its place.
  return pack == PackType::NoAds2 ? Art(Icon::NoAds) : Art(Emoji(kEmoji[static_cast<int>(pack)]));
}

Elements PerksOf(PackType pack, ItemPack& row) {
  // The VIP pack does not go through BundleOf; its bundle has cash alone, so its other amounts
  // stay at their defaults.
  const Bundle bundle = pack == PackType::VIP ? Bundle{.cash = kVipCashInPlaceOfNoAds}
                                              : BundleOf(EntitlementOf(pack));
  const Element cash = Perk(Currency::Cash, std::to_string(bundle.cash), &row.origins.cash);
  const Element tickets =
      Perk(Currency::Ticket, std::to_string(bundle.ticket), &row.origins.ticket);
  const Element noBreaks = Perk(Icon::NoAds, Term("Pack/No breaks"));
  const Element noBanner = Perk(Icon::NoAds, Term("Pack/No banner"));
  const Element delivery = Perk(Emoji("⚡"), Term("Pack/Instant orders"));
  // Lines shared by several packs are prepared above, and each case picks its own, in the order
  // they are shown.
  switch (pack) {
    case PackType::NoAds1:
      return {noBreaks};
    case PackType::NoAds2:
      return {noBreaks, noBanner};
    case PackType::NoAds3:
      return {noBreaks, noBanner, cash,
              Perk(Currency::Mcoin, std::to_string(bundle.mcoin), &row.origins.mcoin), tickets};
    case PackType::FreeTax:
      return {Perk(Currency::Cash, Term("Pack/Never tax"))};
    case PackType::FreeDelivery:
      return {delivery};
    case PackType::StarterPack:
      return {cash, tickets, Perk(Emoji("📦"), "Pack/Boxes", kStarterPackBoxes)};
    // Of the packs in PackSection, VIP is the one that ends up here; a new kind without a case
    // would show these perks too. The two lines about ads are bound as one and the cash
    // separately, so ItemPack can reach either by itself. The inner gap of 4 equals that of the
    // column around it, so the lines stay evenly spaced.
    default:
      return {Column(noBreaks, noBanner).Gap(4).Bind(row.adsReward), cash.Bind(row.cashReward),
              delivery, Perk(Sprite("Cashier Avatar/Avata_0"), Term("Pack/Cashier"))};
  }
}

// The pack's enumerator supplies the object's name, the key of its title and, as a number, the
// row's id. Renaming it therefore touches the texts as well.
Element PackRow(PackType pack) {
  return Driven<ItemPack>(EnumName(pack), [pack](ItemPack& row) {
    row.id = static_cast<int>(pack);
    return TallCard(PictureOf(pack), Term("Pack/" + EnumName(pack)), PerksOf(pack, row),
                    BuyButton().FillWidth().Bind(row.buyBtn))
        .Add(Sticker(Term("Pack/Sale")).Bind(row._sales));
  });
}

// Advertises another section, and scrolls there.
Element Preview(CurrencyViewController& page, int id, const std::string& name, Art art,
                ShopType section) {
  // The page is captured by reference and the rest by value: the name and picture are copied
  // because the callback may run after this function has returned, while the page has to be the
  // very one that scrolls.
  return Driven<ItemPack>(name + "Preview", [=, &page](ItemPack& row) {
    // Marks the row as a preview and not a pack for sale. It has no buy button to bind, and its id
    // comes from the caller instead of from PackRow's cast.
    row.reviewPack = true;
    row.id = id;
    const auto go = [&page, section] { page.StartRoutine(page.ShowCurrencyView(section)); };
    return TallCard(
        art, Term("Currency page/" + name), {Caption(Term("Currency page/" + name + " pitch"))},
        ColorButton("Get", Term("Offer/Get"), theme::kBlue).FillWidth().OnClick(page, go));
  });
}

Element PackSection(CurrencyViewController& page) {
  using enum PackType;
  Elements cards;
  // The cards stand in this order from left to right, which is not the order of the enumerators.
  for (const PackType pack : {VIP, StarterPack, NoAds3, NoAds2, NoAds1, FreeDelivery, FreeTax}) {
    cards.push_back(PackRow(pack));
  }
  cards.push_back(Preview(page, static_cast<int>(None), "Premium", Icon::Crown, ShopType::Premium));
  return Section("Packs", Icon::Gift, theme::kAmber, cards);
}

// Currencies.

Element CurrencyRow(Currency currency, int id, float pictureSize) {
  // The id is the row's place in the list from RowsOf, so it has to be one that exists for this
  // currency: up to 3 for tickets, up to 4 for the others.
  return Driven<ItemCurrency>("Row_" + std::to_string(id), [=](ItemCurrency& row) {
    // The cast carries the bare number across, so both enumerations must give each currency the
    // same value.
    row.currencyType = static_cast<ItemCurrency::CurrencyType>(currency);
    row.id = id;
    row.currencyData = &Currencies();
    const Element bonus =
        Sticker("+", theme::kPurple)
            .Add(OnColor(Label().FontSize(19).OneLine(), theme::kPurple).Bind(row.bonusValueText))
            .Add(Picture(Icon::Crown, 24))
            .Gap(2);
    // Free and paid rows share this one card, which therefore has both a claim and a buy button;
    // both are bound so that ItemCurrency can reach them.
    return Card(Spacer(), Picture({}, pictureSize).Bind(row.icon),
                Title().OneLine().Bind(row.textUnit), Spacer(),
                TicketOrAdButton("Watch", Term("Offer/Claim")).FillWidth().Bind(row.claim),
                BuyButton().FillWidth().Bind(row.buy), bonus.Bind(row.premiumBonus))
        .Padding(12, 6, 12, 10)
        .Gap(0)
        .Width(kCurrencyWidth);
  });
}

// The free row stands alone, and the packs two above each other.
Element CurrencySection(const std::string& name, Currency currency, Color color,
                        Element last = {}) {
  // Must agree with RowsOf, where tickets lack the free row at 0.
  const int firstPack = currency == Currency::Ticket ? 0 : 1;
  // Puts a pack above the one two places later, so the amounts read across and then down. For cash
  // the columns are 1 over 3 and 2 over 4, next to the free row 0; for tickets 0 over 2 and 1 over
  // 3.
  const auto pair = [&](int upper) {
    return Column(CurrencyRow(currency, upper, 104).Grow(),
                  CurrencyRow(currency, upper + 2, 104).Grow())
        .FillHeight();
  };
  // An empty element takes the place of the free row that tickets do not have, as it does for a
  // section without a last card.
  return Section(name, currency, color,
                 {firstPack > 0 ? CurrencyRow(currency, 0, 130).FillHeight() : Element(),
                  pair(firstPack), pair(firstPack + 1), last});
}

// Memberships.

Element PlanRow(bool isMonthly) {
  const std::string name = isMonthly ? "Monthly" : "Weekly";
  return Driven<MembershipRow>(name, [=](MembershipRow& row) {
    row.isMonthly = isMonthly;
    // The weekly plan comes first in the list and the monthly one second.
    const SubscriptionStat& plan = ProductContainer::Shipped().subscriptionStats[isMonthly ? 1 : 0];
    const auto daily = [](Art art, float amount) { return Amount(art, ShortestText(amount), 22); };
    // Reductions and the bonus are stored as fractions and shown as percentages, so 0.2 reads as
    // 20; the tip multiplier and the cap are shown as they are. The buy button and the held mark
    // are both built and bound, so the row can offer one or the other.
    return Card(Heading(Term("Membership/" + name)).OneLine(),
                Well(Caption(Term("Membership/Every day")),
                     Row(daily(Currency::Cash, plan.cashRewardDaily),
                         daily(Currency::Mcoin, plan.mcoinRewardDaily),
                         daily(Currency::Ticket, plan.ticketRewardDaily),
                         daily(Emoji("📦"), plan.boxRewardDaily)))
                    .Padding(8, 6)
                    .Gap(2),
                Column(Perk(Icon::NoAds, Term("Membership/No ads")),
                       Perk(Emoji("🛒"), "Membership/Prices", plan.purchasePriceReduction * 100),
                       Perk(Emoji("🚚"), "Membership/Deliveries", plan.deliveryTimeReduction * 100),
                       Perk(Emoji("💰"), "Membership/Tips", plan.tipMultiplier),
                       Perk(Currency::Mcoin, "Membership/Cap", plan.maxMcoin),
                       Perk(Icon::Gift, "Membership/Bonus", plan.cashIapBonus * 100))
                    .Gap(4),
                MainButton("Buy", Term("Membership/Join")).FillWidth().Bind(row.buyBtn),
                Row(ClaimedMark(40), Label(Term("Membership/Held")).Ink(theme::kGoodInk))
                    .Height(64)
                    .Bind(row.heldMark),
                isMonthly ? Sticker(Term("Membership/Best")) : Element())
        .Gap(6)
        .Width(kPlanWidth);
  });
}

}  // namespace

Element CurrencyPage() {
  return Driven<CurrencyViewController>("Currencies", [](CurrencyViewController& page) {
    // Stands at the end of the tickets and leads back to the packs, while the preview among the
    // packs leads on to the memberships.
    const Element noAds =
        Preview(page, ItemPack::kNoAdsPreview, "No ads", Icon::NoAds, ShopType::Pack);
    // Each section is bound to the page along with the scroll view around them, which gives
    // ShowCurrencyView the places it can scroll to. The order here is the order on the strip.
    return ScrollRow(
               Row(PackSection(page).Bind(page.packSection),
                   CurrencySection("Tickets", Currency::Ticket, theme::kTeal, noAds)
                       .Bind(page.ticketSection),
                   CurrencySection("Mcoin", Currency::Mcoin, theme::kBlue).Bind(page.coinSection),
                   CurrencySection("Cash", Currency::Cash, theme::kGreen).Bind(page.cashSection),
                   Section("Premium", Icon::Crown, theme::kPurple, {PlanRow(false), PlanRow(true)})
                       .Bind(page.premiumSection)))
        .Bind(page.scrollRect);
  });
}

}  // namespace dunholt
