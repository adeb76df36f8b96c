// The start-up event: its page and a step of its road.
#include "monetisation/startup/startup_road.h"

#include "content/kit/claim_button.h"
#include "content/kit/parts.h"
#include "content/monetisation/offer_kit.h"
#include "engine/motion/tween_clip.h"
#include "engine/scene/templates.h"
#include "engine/ui/scroll_view.h"
#include "monetisation/startup/popup_startup.h"

namespace dunholt {
namespace {

using namespace kit;

// The popup's road is 2 * 236 + 30 = 502 high, two steps and a little over, and the info cards are
// 270 - 2 * 8 = 254 wide, so a change here moves both.
constexpr Vec2 kStepSize{270, 236};
constexpr float kButtonWidth = 190;
constexpr float kCardRadius = 22;
constexpr float kCardMargin = 8;
constexpr std::array kCurrencies{Currency::Cash, Currency::Mcoin, Currency::Ticket};

using Explanations = std::vector<Ref<SceneObject>>;

Element RewardItem(float size) {
  const auto layOut = [size](StartupRewardItem& item) {
    // The glow goes in first, so that the piles added after it lie over it. At size 88 it is 88 *
    // 1.6 = 140.8 wide and shows round them.
    Element icons = Stack(Picture(Icon::Glow, size * 1.6f)
                              .Tint(theme::kGold)
                              .At(anchor::kCenter)
                              .Bind(item.claimable));
    // No currency is chosen here: the piles share one spot and are bound to item.icons in the
    // order of kCurrencies, so that order matters to whoever picks one.
    for (const Currency currency : kCurrencies) {
      icons = icons.Add(Picture(Pile(currency, 3), size).Bind(item.icons));
    }
    return Column(icons.Add(ClaimedMark(30).At(anchor::kTopRight).Bind(item.claimed)),
                  Heading().OneLine().Bind(item.rewardValue))
        .Gap(0)
        .Width(size + 8)
        .Tappable()
        .With([&item](SceneObject& object) { item.viewBtn = object.Add<CurrencyViewBtn>(); });
  };
  return Driven<StartupRewardItem>("Reward", layOut);
}

// BuildStep calls this for 1, 2 and 3 items in turn, which binds the groups in order of size. An
// item is size + 8 wide, so the groups take 96, 2 * 92 = 184 and 3 * 74 = 222, within the card's
// 254.
Element RewardGroup(StartupReward& step, int items, float size) {
  return Hopping(Row(Elements(items, RewardItem(size))).Gap(0).FillWidth(false))
      .Pivot(anchor::kCenter)
      .At(anchor::kCenter, 0, 38)
      .Bind(step.groupRewards);
}

// Both faces carry the same caption and lie on one button, the locked one with a padlock. The
// layout copies its arguments, so it does not need them to outlive this call.
Element LockableButton(const std::string& name, const Words& caption, Color color) {
  const auto layOut = [=](ButtonFreeRewardStartup& button) {
    const Element locked = Row(Picture(Icon::Lock, 38), Face(caption).element).Gap(8);
    return ColorButton(name,
                       Stack(locked.Bind(button.lockButton),
                             Face(caption).element.Bind(button.unlockButton)),
                       color)
        .Bind(button.button);
  };
  return Driven<ButtonFreeRewardStartup>(name, layOut);
}

// They lie in the gaps between the steps.
Element Arrows(Color color) {
  const auto arrow = [color](Icon icon, Vec2 side) {
    // Pushes the arrow away from the card's middle: a side half a size from the centre gives 0.5 *
    // 20 = 10 across or 0.5 * 15 = 7.5 up or down.
    const Vec2 outwards = (side - anchor::kCenter) * Vec2(20, 15);
    return Swatch(color, 46, 46, 23)
        .Border(3, kWhite)
        .Add(Picture(icon, 26))
        .Pivot(anchor::kCenter)
        .At(side, outwards.x, outwards.y);
  };
  return Layer(arrow(Icon::Down, anchor::kBottom), arrow(Icon::Right, anchor::kRight),
               arrow(Icon::Up, anchor::kTop));
}

void BuildStep(SceneObject& root) {
  auto& step = root.Add<StartupReward>();
  step.viewBtns = root.Add<ListCurrencyViewBtn>();
  const auto atFoot = [](const Element& button) {
    // The free, ad and buy buttons get this same spot, so two that are active together cover each
    // other.
    return button.Width(kButtonWidth).At(anchor::kBottom, 0, 24);
  };
  // The grounds fill the same area and the later one lies on top: the paid ground hides the paper,
  // and the claimed ground hides both.
  const auto ground = [](Color top, Color bottom) {
    return Element("Ground",
                   Shaped(top, {.radius = kCardRadius, .bottom = bottom, .border = 3, .shadow = 5}))
        .Stretch(kCardMargin);
  };
  Stack(ground(theme::kPaper, theme::kCream),
        ground(theme::kGold.Lighter(0.7f), theme::kGold).Bind(step.iapBg),
        ground(theme::kGreen.Lighter(0.75f), theme::kGreen.Lighter(0.6f)).Bind(step.bgClaimed),
        RewardGroup(step, 1, 88), RewardGroup(step, 2, 84), RewardGroup(step, 3, 66),
        atFoot(LockableButton("Free", Term("Offer/Free"), theme::kGreen)).Bind(step.freeButton),
        atFoot(LockableTicketOrAdButton("Watch", Term("Offer/Claim"))).Bind(step.adsButton),
        atFoot(LockableButton("Buy", Term("Offer/Buy"), theme::kPurple)).Bind(step.iapButton),
        Label(Term("Offer/Claimed"))
            .Ink(theme::kGoodInk)
            .OneLine()
            .At(anchor::kBottom, 0, 42)
            .Bind(step.claimed),
        Arrows(theme::kTeal).Bind(step.normalArrowGroup),
        Arrows(theme::kAmber).Bind(step.iapArrowGroup))
      .Size(kStepSize.x, kStepSize.y)
      .Pivot(anchor::kCenter)
      .At(anchor::kTopLeft)
      .BuildOn(root);

  // The items of a step share one card for each currency, over its button.
  Explanations cards;
  for (const auto type :
       {CurrencyViewType::Cash, CurrencyViewType::Mcoin, CurrencyViewType::Ticket}) {
    CurrencyInfoCard(type, ArrowDirection::Up, kStepSize.x - 2 * kCardMargin)
        .At(anchor::kBottom, 0, kCardMargin)
        .Bind(cards)
        .AddTo(root);
  }
  // This has to follow BuildOn, which makes the items. Items in a group that is switched off are
  // included, or they would get no explanations. All 1 + 2 + 3 = 6 share the same three cards.
  for (const auto& item : root.GetAllInChildren<StartupRewardItem>(Inactive::Include)) {
    item->explanations = cards;
  }
}

void BuildStartup(SceneObject& root) {
  auto& popup = root.Add<PopupStartup>();
  const Element road = ScrollRow(Space(0).With([](SceneObject& content) {
    // The content searches its parents for the ScrollView, so it must already hang inside the
    // scroll row when this runs.
    content.Add<StartupRewardContainer>().scrollRect = content.GetInParents<ScrollView>();
  }));
  Page(popup, Term("Start-up/Title"),
       Festive(Column(Label(Term("Start-up/Pitch")).OneLine().Outlined(),
                      road.Height(2 * kStepSize.y + 30)),
               theme::kBlue)
           .Name("Road")
           .Padding(14, 6)
           .Gap(6),
       {.onClose = PopupStartup::ButtonClose,
        .color = theme::kAmber,
        .icon = Emoji("🚀"),
        .extra = Row(CountdownPill().Bind(popup._timeToEnd), Balances()).Gap(28),
        .fitBody = true});
}

// Nothing else here refers to these constants. Each ties a builder to the name it is asked for by,
// so that text must stay equal to the one its users write.
const Template kStep("Items UI/StartupReward", BuildStep);
const Template kStartup("Popups/PopupStartup", BuildStartup);

}  // namespace
}  // namespace dunholt
