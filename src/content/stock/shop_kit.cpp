/*
 * Builds the widget trees that shop screens are put together from: balance pills, tab strips,
 * cards for goods, scrolling lists and the cart panel. Functions such as OfferCard return an
 * Element, a description that makes objects only when it is built; Bind then stores the made
 * widgets in fields of the component passed in. That component therefore has to exist first and
 * outlive the build, and its own code fills the texts and pictures left empty here. Two small
 * components work while the shop is open: BalanceLabel copies a saved balance into its pill, and
 * LaneFitter adapts a grid to its view.
 */
#include "content/stock/shop_kit.h"

#include <algorithm>
#include <cmath>

#include "content/kit/claim_button.h"
#include "content/kit/parts.h"
#include "engine/scene/templates.h"
#include "engine/text/text_layout.h"
#include "engine/ui/layout.h"
#include "framework/utils/utils_of_pellin.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "stock/shop/cart.h"
#include "stock/shop/shop_rows.h"
#include "stock/shop/shop_tabs.h"

namespace dunholt::kit {
namespace {

constexpr Vec2 kOfferSize{338, 232};
constexpr float kOfferEdge = 4;
constexpr float kUnlockWidth = 250;
constexpr float kUnlockNameSize = 26;
constexpr float kCartWidth = 336;
constexpr float kTarget = theme::kSmallestTarget;

// Keeps the text on its object at one of the player's balances.
class BalanceLabel final : public Component {
 public:
  // Takes the field of UserPrefs to follow, so that one class serves money, mcoin and ticket.
  explicit BalanceLabel(float UserPrefs::*balance) : balance_(balance) {}

 private:
  void LateFrame() override {
    // The balance is polled, so code that changes it need not know of the label. The text is
    // rewritten only when the number differs from the last one seen.
    const float balance = DataManager::Instance()->UserPrefs().*balance_;
    if (std::exchange(shown_, balance) == balance) return;
    // Money goes through the shared number format; the other balances lose their fraction, so 12.7
    // shows as 12.
    GetInChildren<Text>()->SetText(balance_ == &UserPrefs::money
                                       ? UtilsOfPellin::ShowNumberInDisplay(balance)
                                       : std::to_string(static_cast<int>(balance)));
  }

  float UserPrefs::*balance_;
  // Differs from a balance of zero, so that the first pass writes a text even then.
  float shown_ = -1;
};

// Gives the grid in a scroll view as many lanes of offers as the view's height holds, and room at
// its end for the view to stop on a whole column there as it does at rest: a list slid to its end
// showed a sliver of a column at the left, with its prices cut off.
class LaneFitter final : public Component {
  void LateFrame() override {
    ScrollView& view = *Get<ScrollView>();
    // Needs a ScrollView on its own object and a Layout on that view's content, as PooledOffers
    // arranges.
    Layout& grid = *view.content->Get<Layout>();
    const LayoutRules& rules = grid.Rules();
    const Vec2 room = view.Viewport().Size();
    // A gap is added to the height because n lanes have only n - 1 gaps between them. Were the gap
    // 8, a free height of 480 would give 488 / 240 = 2.03, so 2 lanes. A view too low for one card
    // still gets 1, which also keeps the division for the columns valid.
    const int lanes = std::max(1, static_cast<int>((room.y - rules.padding.Size().y + theme::kGap) /
                                                   (kOfferSize.y + theme::kGap)));
    if (rules.rows != lanes) grid.EditRules().rows = lanes;

    const auto& cells = view.content->ChildWidgets();
    // Cells that are switched off are not counted, so they add no columns to the width worked out
    // below.
    const auto shown = std::ranges::count_if(
        cells, [](const Ref<Widget>& cell) { return cell->Object().IsActiveSelf(); });
    const float pitch = kOfferSize.x + theme::kGap;
    // Rounded up, as a part-filled last column is as wide as a full one: 5 offers in 2 lanes make
    // 3 columns.
    const float columns = std::ceil(static_cast<float>(shown) / static_cast<float>(lanes));
    const float width = kEdge * 2 + columns * pitch - theme::kGap;
    // Padding is added until the distance the list can slide, its width less the room, is a
    // multiple of the pitch. Were the gap 8, the pitch would be 346 and 5 columns 1730 wide; in a
    // room of 1000 the remainder of -730 is 308, so the list slides 1038, exactly three columns. A
    // list that fits keeps the plain edge.
    const float end = width > room.x ? kEdge + PositiveRemainder(room.x - width, pitch) : kEdge;
    // The slack keeps float rounding from causing an edit of the rules on pass after pass.
    if (std::abs(rules.padding.right - end) > kSlack) grid.EditRules().padding.right = end;
  }

  // std::fmod takes the sign of its first argument, so a negative rest is lifted by one divisor
  // into the range from 0 up to it.
  static float PositiveRemainder(float value, float divisor) {
    const float rest = std::fmod(value, divisor);
    return rest < 0 ? rest + divisor : rest;
  }

  static constexpr float kEdge = kOfferEdge;
  static constexpr float kSlack = 0.5f;
};

// The pill is made without an amount; the BalanceLabel added to it finds the Text among its
// children and writes it.
Element BalancePill(Currency currency, float UserPrefs::*balance, float width) {
  return HudPill(currency, {}, width).With([balance](SceneObject& pill) {
    pill.Add<BalanceLabel>(balance);
  });
}

Element Plate(Ref<Image>& picture, float margin) {
  return Blank("Plate")
      .With(Shaped(Color::Hex(0xFBEFD5), {.radius = 14, .bottom = theme::kWell}))
      .Add(Picture().Stretch(margin).Bind(picture));
}

// Templated on the owner because both CartRow and CartOffer use it, each with its own pair of
// methods. `middle` is whatever shows the count between the buttons.
template <class Owner>
Element Stepper(Owner& owner, void (Owner::*less)(), const Element& middle, void (Owner::*more)()) {
  return Row(IconButton("Minus", Icon::Minus, theme::kSand, kTarget).OnClick(owner, less), middle,
             IconButton("Plus", Icon::Plus, theme::kSand, kTarget).OnClick(owner, more))
      .Name("Stepper")
      .Gap(2)
      .FillWidth(false);
}

Element SaleBadge(SaleUI& sale) { return Badge("").Bind(sale.saleValueText); }

void BuildCartRow(SceneObject& root) {
  // The component is added before the widgets, because the Binds and clicks below refer to its
  // fields and methods.
  auto& row = root.Add<CartRow>();
  // The count under the icon, where it lay over the icon's lower half.
  const Element goods = Column(Picture({}, 28).Bind(row.icon),
                               Label().Name("Number").FontSize(20).OneLine().Bind(row.numberText))
                            .Name("Goods")
                            .Gap(0)
                            .Size(50, kTarget);
  ListRow(Column(Label().FontSize(18).Align(anchor::kLeft).FillWidth().Bind(row.productName),
                 Caption().Name("Sum").OneLine().Ink(theme::kGoodInk).Bind(row.priceText))
              .Gap(0)
              .Align(anchor::kLeft)
              .Grow(),
          Stepper(row, &CartRow::Decrease, goods, &CartRow::Increase))
      .Padding(10, 6, 8, 6)
      .Gap(2)
      .BuildOn(root);
}

// The path is the name under which the row is known, so it has to stay the same as the one used to
// spawn it.
const Template kCartRow("Items UI/ItemProductPay", BuildCartRow);

Element CartHeader(PayControllerBase& cart) {
  // The badge starts at "0" and is then the cart's to write, through cntUnitText. The Spacer takes
  // the free width and so holds the clear button at the right.
  return Row(Picture(Icon::Cart, 34).Tint(theme::kInk), Heading(Term("Shop/Cart")).OneLine(),
             Badge("0", theme::kTeal).Name("Units").Bind(cart.cntUnitText), Spacer(),
             IconButton("Clear", Icon::Trash, theme::kRed, kTarget)
                 .OnClick(cart, &PayControllerBase::RemoveAllProduct)
                 .Bind(cart.clearProduct))
      .Height(kTarget)
      .Gap(8)
      .Padding(8, 0, 4, 0);
}

Element CartFooter(PayControllerBase& cart) {
  const Element total =
      Column(Caption(Term("Shop/Total")), Heading().Name("Total").Bind(cart.currentCashText))
          .OneLine()
          .Gap(-2)
          .Align(anchor::kLeft);
  // Placed on the order button further down, while the cart keeps hold of it through handTut.
  const Element hand = TutorialHand().At(anchor::kRight, -34, 10).Bind(cart.handTut);
  return Column(
             TicketOrAdButton("Voucher", Term("Shop/Voucher"), cart.ticketVoucher, cart.adsVoucher)
                 .FontSize(22)
                 .FillWidth()
                 .OnClick(cart, &PayControllerBase::ApplyVoucher)
                 .Bind(cart.applyVoucherBtn),
             Badge(Term("Shop/Voucher applied"), theme::kGreen).Bind(cart.appliedVoucher),
             Row(total.Grow(), MainButton("Order", Term("Shop/Order"))
                                   .Add(hand)
                                   .OnClick(cart, &PayControllerBase::Buy)
                                   .Bind(cart.buyButton))
                 .Height(64)
                 .Padding(6, 0, 0, 0))
      .Gap(8)
      .Padding(4, 0);
}

// What stands where a buy button would.
Element Verdict(const char* name, const Element& icon, const Element& words, Color ground) {
  return Row(icon, words.FontSize(22).OneLine())
      .Name(name)
      .Gap(8)
      .Padding(10, 0)
      .Height(64)
      .Ground(ground);
}

}  // namespace

// The currency picks the icon and the member pointer picks the number, independently of each
// other, so the two have to be changed together.
Element Balances() {
  return Row(BalancePill(Currency::Cash, &UserPrefs::money, 170),
             BalancePill(Currency::Mcoin, &UserPrefs::mcoin, 120),
             BalancePill(Currency::Ticket, &UserPrefs::ticket, 110))
      .Name("Balances")
      .Gap(20)
      .Padding(0, 0, 10, 0);
}

Element TabFace(ShopTabButton& tab, Words caption, Art art) {
  tab.color = theme::kInk;
  // The swatch is stretched over the button and comes first, so the picture and caption are drawn
  // on top of it.
  return Row(Swatch(theme::kCream.WithAlpha(0.55f), 0, 0, 14).Stretch(3).Bind(tab.img),
             Picture(art, 38), Label(std::move(caption)).FontSize(22).OneLine().Bind(tab.text),
             NoticeDot().Hidden().Bind(tab.iconNoti),
             TutorialHand().At(anchor::kRight, -70, 16).Hidden().Bind(tab.hanTut))
      .Size(kTabSize.x, kTabSize.y)
      .Gap(8)
      .Padding(12, 0)
      .OnClick(tab, &ShopTabButton::Select);
}

// Has the size of a TabFace, so it covers one button exactly.
Element TabHighlight() {
  return Element("Highlight", Shaped(theme::kTeal, {.radius = 16, .sheen = 0.2f, .lip = 4}))
      .Size(kTabSize.x, kTabSize.y);
}

Element TabTrack(Element highlight, Elements buttons) {
  // The highlight comes first in the stack and so lies under the buttons. With no gap between
  // them, the centres of neighbouring tabs are exactly one tab width, 220, apart.
  return Stack(highlight.At(anchor::kCenter), Row(std::move(buttons)).Name("Tabs").Gap(0))
      .Name("Track")
      .FillWidth(false)
      .Ground(theme::kWell);
}

Element TabbedPanels(Elements buttons, Elements panels) {
  // Makes a highlight with a tail hanging below it, `x` away from the middle. The left cover's
  // tail sits at -220 / 4 = -55, the centre one's at 0, and only the left one starts visible.
  const auto cover = [](float x) {
    const Element tail = Picture(Icon::Tail, 16).Tint(theme::kTeal.Darker(0.2f));
    return TabHighlight().Add(tail.At(anchor::kBottom, x, -10));
  };
  const Element highlight = Driven<TabTweenShop>("Highlight", [cover](TabTweenShop& tween) {
    return Stack(cover(-kTabSize.x / 4).Bind(tween.coverLeft),
                 cover(0).Hidden().Bind(tween.coverCenter));
  });
  const Element track = TabTrack(highlight, std::move(buttons)).With([](SceneObject& object) {
    // The tween needs the buttons' objects, which exist only once the track is built, so they are
    // handed over here. "Tabs" is the name that TabTrack gives the row; renaming it there breaks
    // this lookup.
    object.GetInChildren<TabTweenShop>()->tabs = object.Find("Tabs")->Children();
  });
  // The strip comes last, so that the tutorial's hand on it is drawn over the panels.
  return Driven<LayoutCartControl>("Tabbed", [=](LayoutCartControl& control) {
    Element all = Blank("Tabbed").Grow().FillWidth().FillHeight();
    // Panels enter control.layouts in the order given, which has to be the order of the buttons.
    // Each starts hidden, 60 below the top to leave the strip its 56 and a little air.
    for (const Element& panel : panels) {
      all = all.Add(panel.Stretch(0, kTabSize.y + 4, 0, 0).Hidden().Bind(control.layouts));
    }
    return all.Add(track.At(anchor::kTopLeft, 4, 0));
  });
}

Element OfferFact(Words name, Element value) {
  // MarkMain makes the value the part that a Bind on the whole line reaches; without it the
  // caption could be taken instead.
  return Row(Caption(std::move(name)).FontSize(18).Align(anchor::kLeft).Grow(),
             value.FontSize(20).With(MarkMain))
      .OneLine()
      .Gap(4);
}

Element ListPrice(CartOffer& offer, const char* term) {
  return OfferFact(Term(term), Price(Currency::Cash, {}, 18).Gap(3)).Bind(offer.priceText);
}

Element OfferCard(CartOffer& offer, Elements facts, Elements marks) {
  Element plate = Plate(offer.picture, 8).Width(132).FillHeight();
  // Marks go on before the sale badge, so the badge is drawn over them where they meet.
  for (const Element& mark : marks) plate = plate.Add(mark);
  plate =
      plate.Add(Driven<SaleUI>("Sale", SaleBadge).At(anchor::kBottomLeft, -4, -2).Bind(offer.sale));
  // The name always leads, so callers pass only the lines below it.
  facts.insert(facts.begin(),
               Label().Name("Name").Align(anchor::kLeft).FillWidth().Bind(offer.nameText));

  // A fixed width keeps the stepper and the add button from shifting as the count gains digits.
  const Element count =
      Label("1").Name("Count").OneLine().Width(38).Bind(offer.currentNumberChooseText);
  const Element add =
      MainButton("Add", Amount(Icon::Cart, {}, 22).Bind(offer.buttonTextPrice))
          .Padding(6, 0, 6, 6)
          .MinSize(0, kTarget)
          .Grow()
          .Add(TutorialHand().At(anchor::kCenter, 26, 4).Hidden().Bind(offer.handTut))
          .OnClick(offer, &CartOffer::AddCart);
  return Card(Row(plate, Column(std::move(facts)).Gap(3).Grow()).Grow(),
              Row(Stepper(offer, &CartOffer::DecreaseFurniture, count,
                          &CartOffer::IncreaseFurniture),
                  add)
                  .Gap(10))
      .Padding(12)
      .Size(kOfferSize.x, kOfferSize.y);
}

Element RecycledOffers(RowShop& shop, SceneObject::Builder buildCard) {
  return RecyclingRow(kOfferSize, std::move(buildCard), 0).Bind(shop.scrollRect);
}

Element PooledOffers(RowShop& shop) {
  return ScrollRow(Grid(0, {}).Padding(kOfferEdge, theme::kGap).Align(anchor::kLeft))
      .Bind(shop.scrollRect)
      .With([](SceneObject& view) {
        // A starting value for the grid, which is made with 0 rows; LaneFitter replaces it once it
        // can measure the view.
        view.GetInChildren<Layout>()->EditRules().rows = 2;
        view.Add<LaneFitter>();
      });
}

Element CartPanel(PayControllerBase& cart) {
  // Laid over the list rather than in it, so it takes no place among the rows. The cart gets it as
  // emptyHint and the empty column as contentTrans.
  const Element hint = Column(Picture(Icon::Cart, 84).Tint(theme::kRule.Darker(0.06f)),
                              Caption(Term("Shop/Cart empty")))
                           .Stretch(24)
                           .Bind(cart.emptyHint);
  const Element rows =
      ScrollColumn(Column().Gap(6).Padding(2, 4, 8, 6).Bind(cart.contentTrans)).Add(hint);
  return Well(CartHeader(cart), rows, CartFooter(cart))
      .Padding(8, 10)
      .Gap(6)
      .Width(kCartWidth)
      .FillHeight();
}

Element UnlockCard(UnlockOffer& offer, Words name, Element details, Element hand,
                   Ref<Image>* currency) {
  Element price = Price(Currency::Cash).Bind(offer.price);
  // A second Bind on the same price: the first gives the offer its amount, this one gives the
  // caller the picture beside it. The pointer is followed here, so null simply means that nobody
  // wants the picture.
  if (currency) price = price.Bind(*currency);
  const Element fresh = Badge(Term("Shop/New")).At(anchor::kTopLeft, -6, 6).Bind(offer.newUnlock);
  return Card(Plate(offer.picture, 10).MinSize(0, 150).FillWidth().Grow().Add(fresh),
              // Room for two lines in every card, so that a long name wraps and keeps the size
              // of its neighbours' instead of shrinking below them.
              Heading(std::move(name))
                  .FontSize(kUnlockNameSize)
                  .Height(std::ceil(2 * kLineHeight * kUnlockNameSize))
                  .Bind(offer.nameText),
              details,
              MainButton("Buy", price)
                  .FillWidth()
                  .Add(hand.At(anchor::kRight, -52, 20))
                  .OnClick(offer, &UnlockOffer::Buy)
                  .Bind(offer.buyButton),
              Verdict("Owned", Picture(Icon::Tick, 30).Tint(theme::kGoodInk),
                      Label(Term("Shop/Owned")).Ink(theme::kGoodInk), Color::Hex(0xDDF1D2))
                  .Bind(offer.owner),
              Verdict("Locked", Picture(Icon::Lock, 34),
                      Label(Term("Shop/Level")).Bind(offer.lvToUnlock), theme::kWell)
                  .Bind(offer.unlock))
      .Padding(12)
      .Width(kUnlockWidth)
      .FillHeight()
      .With([](SceneObject& card) { SizingOf(card).max.y = 560; });
}

Element UnlockList(RowShop& shop) {
  return ScrollRow(Row().Padding(4, 12, 4, 16)).Bind(shop.scrollRect);
}

}  // namespace dunholt::kit
