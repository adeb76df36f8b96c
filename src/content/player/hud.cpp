// The HUD. It is laid out in lanes, so that it stays tidy with everything on it:
//
//   | level  clock                        balances  menu |
//   | delivery        lesson, or           daily things  |
//   | jobs            closing time               offers  |
//   |                 (notices)                          |
//   | (stick)                             (hand buttons) |
//
// A button that is hidden leaves no gap in its row.
#include "content/player/hud.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "content/building/house_screens.h"
#include "content/customers/checkout.h"
#include "content/kit/claim_button.h"
#include "content/kit/kit.h"
#include "content/minigames/fishing.h"
#include "content/monetisation/monetisation.h"
#include "content/player/day_pictures.h"
#include "content/player/tutorial.h"
#include "content/shell/currency_bar.h"
#include "customers/checkout/ui_display_status.h"
#include "engine/core/launch_state.h"
#include "engine/motion/tween_clip.h"
#include "engine/scene/templates.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "framework/popups/popup_manager.h"
#include "player/day/day_widgets.h"
#include "player/hud/popup_game_play.h"
#include "shell/level_up/popup_level_up.h"
#include "stock/delivery/delivery_ui.h"
#include "stock/shop/popup_shop.h"

namespace dunholt {
namespace {

using namespace kit;

// Shown with the cards that lie over the right lane, and, beside a close-up, over the hand button
// too, which their backdrop leaves out of reach: what they lie over steps out of their way while
// any of them is shown.
class HudAside final : public Component {
 public:
  enum Part { kRightLane, kHandButton, kParts };

  bool overHand = false;

  static void Register(Part part, CanvasGroup& group) {
    std::erase_if((*groups)[part], [](const Ref<CanvasGroup>& known) { return !known; });
    (*groups)[part].push_back(group);
    Apply(part);
  }

 private:
  static inline LaunchState<std::array<std::vector<Ref<CanvasGroup>>, kParts>> groups;
  static inline LaunchState<std::array<int, kParts>> shown;

  void Shown() override { Count(+1); }
  void Hidden() override { Count(-1); }

  void Count(int change) {
    (*shown)[kRightLane] += change;
    Apply(kRightLane);
    if (!overHand) return;
    (*shown)[kHandButton] += change;
    Apply(kHandButton);
  }

  static void Apply(Part part) {
    const bool clear = (*shown)[part] == 0;
    for (const Ref<CanvasGroup>& group : (*groups)[part]) {
      if (!group) continue;
      group->SetAlpha(clear ? 1 : 0);
      group->interactable = group->blocksTouches = clear;
    }
  }
};

// A part of the HUD that the card of an open dialog lies partly over steps out of its way until
// the dialog closes: the card's edge cut through its letters, pills and badges. What the card
// covers whole, or not at all, stays as it is, dimmed by the dialog's backdrop.
class HudUnderDialog final : public Component {
 public:
  // Measured by `drawn` where its own rectangle is larger than what it draws.
  void Add(SceneObject& part, Ref<Widget> drawn = {}) {
    auto& group = part.Add<CanvasGroup>();
    parts.push_back({group, drawn ? drawn : group.GetWidget()});
  }

  static inline LaunchState<std::vector<Ref<SceneObject>>> ownCards;

 private:
  struct Part {
    Ref<CanvasGroup> group;
    Ref<Widget> drawn;
  };

  void LateFrame() override {
    const std::optional<Rect> card = CardOver();
    for (const Part& part : parts) {
      if (!part.group || !part.drawn) continue;
      const bool cut = card && Cuts(*card, Extent(*part.drawn));
      part.group->SetAlpha(cut ? 0 : 1);
      part.group->interactable = part.group->blocksTouches = !cut;
    }
  }

  std::vector<Part> parts;

  static std::optional<Rect> CardOver() {
    const Ref<PopupManager> manager = PopupManager::Instance();
    if (const std::optional<Rect> dialog = manager ? manager->OpenDialogCard() : std::nullopt) {
      return dialog;
    }
    std::erase_if(*ownCards, [](const Ref<SceneObject>& card) { return !card; });
    for (const Ref<SceneObject>& card : *ownCards) {
      const float scale = card->LocalScale().x;
      if (!card->IsActive() || scale <= 0) continue;
      // While it springs open the card is smaller than it will stand.
      const Rect now = card->Get<Widget>()->WorldRect();
      const Vec2 half = now.Size() * (0.5f / scale);
      return Rect{now.Center() - half, now.Center() + half};
    }
    return std::nullopt;
  }

  // With what else it holds that reaches outside its rectangle, but for the parts that step aside
  // on their own, such as the open sign that hangs under the clock, and for marks that draw
  // nothing, such as where flying coins start.
  Rect Extent(Widget& widget) const {
    Rect extent = widget.WorldRect();
    for (const Ref<Widget>& child : widget.ChildWidgets()) {
      if (child && child->Object().IsActive() && !IsPart(*child)) Include(extent, *child);
    }
    return extent;
  }

  void Include(Rect& extent, Widget& widget) const {
    constexpr float kMark = 2;
    const Vec2 size = widget.Size();
    if (size.x >= kMark && size.y >= kMark) {
      const Rect rect = widget.WorldRect();
      extent = {glm::min(extent.min, rect.min), glm::max(extent.max, rect.max)};
    }
    for (const Ref<Widget>& child : widget.ChildWidgets()) {
      if (child && child->Object().IsActive() && !IsPart(*child)) Include(extent, *child);
    }
  }

  bool IsPart(const Widget& widget) const {
    const Ref<CanvasGroup> group = widget.Object().Get<CanvasGroup>();
    return group && std::ranges::find(parts, group, &Part::group) != parts.end();
  }

  static bool Cuts(const Rect& card, const Rect& part) {
    const bool inside = glm::all(glm::greaterThanEqual(part.min, card.min)) &&
                        glm::all(glm::lessThanEqual(part.max, card.max));
    return card.Overlaps(part) && !inside;
  }
};

// Each of these gets out of the way of a dialog's card as one.
Element GivingWay(PopupGamePlay& hud, const Element& part) {
  return part.With([&hud](SceneObject& object) { hud.Get<HudUnderDialog>()->Add(object); });
}

constexpr float kMargin = 14;
constexpr float kPlaqueHeight = 64;
// From the top of the screen.
constexpr float kLanesTop = 104;
constexpr float kMiddleLaneTop = 126;
constexpr float kMiddleLaneWidth = 540;
constexpr float kLaneButton = 64;
// The least room between two lane buttons, and between the two rows on the right; LaneSpacing moves
// the buttons farther apart where their captions are wider than they are.
constexpr float kLaneGap = 22;

// Springs up whenever it is shown, or its clip is restarted.
Element Springing(const Element& element) {
  return element.With([](SceneObject& object) {
    const auto spring = [&object] {
      return tween::Value(object, 0.7f, 1, 0.35f, [&object](float s) { object.SetLocalScale(s); })
          .Eased(Ease::OutBack)
          .Unscaled();
    };
    object.Add<TweenClip>(spring).playWhenShown = true;
  });
}

Element Gauge(const char* name, Art art, Color color, Ref<Slider>& slider) {
  return Row(Picture(art, 22), Bar(color, 12).MinSize(0, 0).Width(50).Bind(slider))
      .Name(name)
      .Gap(3);
}

void AddMemberLook(SceneObject& plaque, PopupGamePlay& hud) {
  auto& badge = plaque.Add<StoreLevel>();
  badge.storeLevel = hud.storeLevel;
  badge.fillProcessImg = hud.levelProcess->fill;
  badge.normalFillProcess = theme::kBlue;
  badge.premiumFillProcess = theme::kGold;
  Picture(Icon::Crown, 34)
      .Turned(28)
      .At(anchor::kTopLeft, -30, 14)
      .Bind(badge.premiumObjs)
      .AddTo(plaque);
}

Element LevelPlaque(PopupGamePlay& hud) {
  const Element number = Heading().Name("Level").OneLine().Outlined(theme::kBlue.Darker(0.5f));
  const Element star = Picture(Sprite(kLevelStarSprite), 84)
                           .Add(number.Width(52).At(anchor::kCenter, 0, -2).Bind(hud.storeLevel));
  return Plaque(Column(Bar(theme::kBlue, 20).Name("Experience").Bind(hud.levelProcess),
                       Row(Gauge("Rating", Icon::Heart, theme::kRed, hud.storeRate),
                           Gauge("Cleanliness", Emoji("🧽"), theme::kTeal, hud.cleanProcess))
                           .Gap(8)))
      .Name("LevelPlaque")
      .Gap(3)
      .Padding(56, 0, 14, 4)
      .Height(kPlaqueHeight)
      .Add(star.At(anchor::kLeft, -30, 3))
      .With([&hud](SceneObject& plaque) { AddMemberLook(plaque, hud); });
}

// It hangs from the clock.
void BuildOpenSign(SceneObject& hook) {
  SceneObject& open = Space(0).Name("OpenPlace").At(anchor::kTop, 0, 12).AddTo(hook);
  SceneObject& closed = Space(0).Name("ClosedPlace").At(anchor::kTop, 0, 20).AddTo(hook);
  SceneObject& sign = Picture({}, 116).Name("OpenSign").At(anchor::kTop, 0, 20).AddTo(hook);
  auto& status = sign.Add<UIDisplayStatus>();
  status.openSprite = Sprite(kOpenSignSprite);
  status.closedSprite = Sprite(kClosedSignSprite);
  status.openStoreTrans = open;
  status.closedStoreTrans = closed;
  status.image = sign.Get<Image>();
  Label()
      .FontSize(19)
      .OneLine()
      .Ink(kWhite)
      .Size(92, 28)
      .At(anchor::kCenter, 0, 16)
      .AddTo(sign)
      .Add<StoreStateText>("HUD/Open", "HUD/Closed");
}

void BuildClock(SceneObject& object, PopupGamePlay& hud) {
  auto& clock = object.Add<TimeInGame>();
  hud.timeInGame = clock;
  const Element day = Row(Label(Term("HUD/Day")).Name("Day").FontSize(22).OneLine().Bind(hud.day))
                          .Ink(kWhite)
                          .Padding(12, 5)
                          .MaxWidth(128)
                          .Ground(theme::kTeal, 14);
  Stack(Space(0).Name("Hook").At(anchor::kBottom).With(BuildOpenSign),
        Plaque(ClockFace(clock).Add(day)).Gap(6).Padding(6, 0, 12, 4).Height(kPlaqueHeight))
      .FillWidth(false)
      .BuildOn(object);
  // The sign's picture is square, and its board fills the upper half of it, behind the label.
  SceneObject& sign = *object.Find("OpenSign");
  hud.Get<HudUnderDialog>()->Add(sign, sign.GetInChildren<Text>()->GetWidget());
}

Element TopBar(PopupGamePlay& hud) {
  const Element clock("Clock", [&hud](SceneObject& object) { BuildClock(object, hud); });
  const Element menu = IconButton("Menu", Icon::Menu, theme::kTeal, kPlaqueHeight);
  return Layer(
             GivingWay(
                 hud,
                 Row(LevelPlaque(hud), clock).Gap(10).At(anchor::kTopLeft, kMargin + 26, -kMargin)),
             GivingWay(hud, Row(CurrencyBar(PopupGamePlay::OpenShop), menu.Bind(hud.btnMenu))
                                .Gap(14)
                                .At(anchor::kTopRight, -kMargin, -kMargin)
                                .With([&hud](SceneObject& row) {
                                  hud.Get<HudUnderDialog>()->Add(*row.Find("McoinTimer"));
                                })))
      .Name("Top")
      .Bind(hud.top);
}

void BuildDeliveryBoard(SceneObject& object, PopupGamePlay& hud) {
  // With the caption above it, as tall as the picture of the goods.
  constexpr float kTruckSize = 38;
  auto& board = object.Add<DeliveryUI>();
  hud.deliveryUI = board;
  const Element waiting = Badge("+", theme::kBlue)
                              .Add(Label().FontSize(19).Ink(kWhite).OneLine().Name("Waiting").Bind(
                                  board.totalDelivery));
  const Element goods =
      Portrait({}, 62)
          .Bind(board.deliveryImage)
          .Add(waiting.Gap(0).At(anchor::kTopRight, 16, 6).Bind(board.layoutAmount));
  // The truck beside the time only, so that a long caption has the column's whole width and never
  // runs under it.
  const Element countdown = Column(
      Caption(Term("HUD/Delivery")).FontSize(18).OneLine().Align(anchor::kLeft).FillWidth(),
      Row(Heading().Name("TimeLeft").OneLine().Align(anchor::kLeft).Grow().Bind(board.timeDelivery),
          Picture(Emoji("🚚"), kTruckSize).Bobbing(0, 2))
          .Gap(8)
          .FillWidth());
  const auto skip = [&board](const Element& button) {
    return button.MinSize(theme::kSmallestTarget, 0)
        .Height(theme::kSmallestTarget)
        .Padding(6, 0, 6, 6)
        .OnClick(board, &DeliveryUI::DeActivateHandTut);
  };
  const Element byMcoin =
      MainButton("SpeedUp", Price(Currency::Mcoin, {}, 22).Bind(board.mcoinDelivery))
          .OnClick(hud, &PopupGamePlay::SpeedUp);
  const Element byAd =
      TicketOrAdButton("SpeedUpFree", Label(Term("HUD/Now")).FontSize(22),
                       hud.SpeedUpDeliveryByTicket, hud.SpeedUpDeliveryAds)
          .OnClick(hud, &PopupGamePlay::SpeedUpByAd)
          .Bind(hud.speedUpByAd)
          .Add(TutorialHand().At(anchor::kCenter, 30, -10).Hidden().Bind(board.handTut));
  Springing(Plaque(Column(Row(goods, countdown.Gap(0).Grow()).Gap(16),
                          // The price in mcoin is short, and the word beside it may be long: that
                          // button takes the rest of the row, so that its word stays within it.
                          Row(skip(byMcoin), skip(byAd).Grow()).Gap(8))))
      .Gap(6)
      .Padding(10, 8, 10, 15)
      .Width(256)
      .Bind(hud.deliveryBoard)
      .BuildOn(object);
  hud.mcoinToSpeedUp = board.mcoinDelivery;
  hud.speedUpDeliveryHandTut = board.handTut;
}

// Its caption is the term "HUD/" + its name.
Element LaneButton(const std::string& name, Art art) {
  return HudButton(name, art, Term("HUD/" + name), kLaneButton).Hidden();
}

void AddShopMarks(SceneObject& button) {
  auto& marks = button.Add<BtnShop>();
  marks.iconNoti = NoticeDot().AddTo(button);
  // Turned away from the edge of the screen.
  marks.handTut = TutorialHand().Turned(-80).AddTo(button);
}

// Spreads the buttons of a lane as far as their captions need where those are wider than the
// buttons, so that the captions of neighbours never run into each other.
class LaneSpacing final : public Component {
 private:
  static constexpr float kCaptionsApart = 16;

  void LateFrame() override {
    float gap = kLaneGap;
    const float scale = Object().GetInParents<ScreenCanvas>()->ScaleFactor();
    std::optional<std::pair<float, float>> before;  // the button's and its captions' widths
    for (int i = 0; i < Object().ChildCount(); ++i) {
      SceneObject& button = Object().Child(i);
      if (!button.IsActive()) continue;
      const std::pair<float, float> widths{button.Get<Widget>()->WorldRect().Size().x,
                                           HangingWidth(button)};
      if (before) {
        const float beyond = (before->second + widths.second - before->first - widths.first) / 2;
        gap = std::max(gap, beyond / scale + kCaptionsApart);
      }
      before = widths;
    }
    Layout& layout = *Get<Layout>();
    if (std::abs(layout.Rules().gap - gap) > 0.5f) layout.EditRules().gap = gap;
  }

  // Of the texts that hang below the button: its caption, or a timer.
  static float HangingWidth(SceneObject& button) {
    const float bottom = button.Get<Widget>()->WorldRect().min.y;
    float widest = 0;
    for (const Ref<Text>& text : button.GetAllInChildren<Text>()) {
      const Rect rect = text->Get<Widget>()->WorldRect();
      if (!text->GetText().empty() && rect.min.y < bottom) widest = std::max(widest, rect.Size().x);
    }
    return widest;
  }
};

Element LaneRow(Elements buttons) {
  return Row(std::move(buttons)).Gap(kLaneGap).FillWidth(false).With([](SceneObject& row) {
    row.Add<LaneSpacing>();
  });
}

Element LeftLane(PopupGamePlay& hud) {
  const Element deliveries("Delivery",
                           [&hud](SceneObject& object) { BuildDeliveryBoard(object, hud); });
  const Element jobs = LaneRow({
      WithTipAmount(HudButton("Tips", TipJarSprite(3), {}, kLaneButton)).Hidden().Bind(hud.btnTip),
      HudButton("GoldenTime", Sprite("Fish Icon/King of Dunholt"), {}, kLaneButton)
          .Hidden()
          .With(WireGoldenTimeButton)
          .Bind(hud.eventRareFishingBtn),
      LaneButton("Materials", Sprite("Material Icon/Brick"))
          .With(WireMaterialsButton)
          .Bind(hud.btnMaterialView),
      LaneButton("Building", Emoji("🏗️"))
          .With(WireBuildProgressButton)
          .Bind(hud.btnBuildingProcess),
  });
  return GivingWay(hud, Column(deliveries, jobs.Name("Jobs").Padding(6, 0))
                            .Name("LeftLane")
                            .Align(anchor::kTopLeft)
                            .At(anchor::kTopLeft, kMargin, -kLanesTop));
}

Element RightLane(PopupGamePlay& hud) {
  const Element daily = LaneRow({
      LaneButton("Gifts", Icon::Gift).With(WireGiftButton),
      LaneButton("StartUp", Emoji("🚀")).With(WireStartupButton).Bind(hud.startUpButton),
      LaneButton("SevenDays", Emoji("🗓️")).With(WireSevenDayButton).Bind(hud.sevenDaysButton),
      LaneButton("Shop", Emoji("🛍️")).With(AddShopMarks).Bind(hud.btnShop),
  });
  const Element offers = LaneRow({
      LaneButton("Surprise", Emoji("🎉")).With(WireSurpriseButton),
      LaneButton("BigSale", Emoji("🏷️")).With(WireBigSaleButton).Bind(hud.bigSalesIcon),
      LaneButton("StarterPack", Emoji("🎒")).Bind(hud.btnStarterPack),
      LaneButton("Premium", Icon::Crown).Bind(hud.premiumIcon).OnClick([] {
        PopupGamePlay::OpenShop(ShopType::Premium);
      }),
  });
  return Column(GivingWay(hud, daily.Name("Daily")), GivingWay(hud, offers.Name("Offers")))
      .Name("RightLane")
      .Gap(kLaneGap)
      .Align(anchor::kTopRight)
      .At(anchor::kTopRight, -kMargin, -kLanesTop)
      .Fading()
      .With([](SceneObject& lane) {
        HudAside::Register(HudAside::kRightLane, *lane.Get<CanvasGroup>());
      });
}

Element Banner(const char* name, Art art, const std::string& term) {
  return Springing(
             Plaque(Row(Picture(art, 44), Label(Term(term)).MaxWidth(kMiddleLaneWidth - 100))))
      .Name(name)
      .Padding(14, 8, 22, 13)
      .Hidden();
}

Element NextDayButton() {
  const Element face = Row(Label(Term("HUD/End day")).FontSize(26), Picture(Icon::Right, 26));
  return MainButton("NextDay", face).Hidden().With([](SceneObject& object) {
    auto& hint = object.Add<BtnNextDay>();
    TutorialHand().At(anchor::kRight, -24, -6).Bind(hint.handTut).AddTo(object);
  });
}

// It is outside `top` and `bot`: the first lessons come before those are shown.
Element MiddleLane(PopupGamePlay& hud) {
  return GivingWay(
      hud, Column(LessonPanel(hud, Plaque(Row()).Padding(14, 8, 22, 13), kMiddleLaneWidth - 100),
                  Banner("LastCustomers", Emoji("⏰"), "HUD/Last customers").Bind(hud.notiNotEndday),
                  Banner("DayOver", Emoji("🌟"), "HUD/Day over").Bind(hud.notiEndday),
                  NextDayButton().Bind(hud.btnNextDay))
               .Name("MiddleLane")
               .Gap(8)
               .Width(kMiddleLaneWidth)
               .At(anchor::kTop, 0, -kMiddleLaneTop));
}

void BuildHud(SceneObject& root) {
  constexpr Vec2 kStickCentre{145, 135};

  auto& hud = root.Add<PopupGamePlay>();
  root.Add<HudUnderDialog>();
  hud.canLook = true;
  hud.ignoreMaskClose = true;
  Overlay(
      hud,
      Layer(Layer(LeftLane(hud), RightLane(hud)).Name("Lanes").Bind(hud.bot), TopBar(hud),
            MiddleLane(hud),
            TutorialHand()
                .Name("StickHand")
                .At(anchor::kBottomLeft, kStickCentre.x, kStickCentre.y)
                .Bind(hud.joyStickHanTut),
            LessonPointers(hud),
            Space(0).Name("FastNotices").At(anchor::kCenter, 0, -30).Bind(hud.spawnFastNotiTrans)));
}

const Template kHud("Popups/PopupGamePlay", BuildHud);

// Under the top bar, which reaches less far down at the right of the middle, and clear of the
// screen's bottom edge, down to which it ran on the wider screens; as far up as the top bar lets it
// where it is taller, and scaled down only where it is taller than the screen below the bar.
CardPlace SideCardPlace(const Rect& screen, Vec2 size) {
  constexpr float kEdge = 40;
  constexpr float kGap = 16;
  const float top = screen.max.y - hud::kTopBarRoomAtRight;
  const float bottom = screen.min.y + kGap;
  const float x = screen.max.x - kEdge - size.x / 2;
  if (top - bottom >= size.y) return {{x, (top + bottom) / 2}};
  const float scale = std::min(1.f, (top - screen.min.y) / size.y);
  return {{screen.max.x - kEdge - size.x * scale / 2, top - size.y * scale / 2}, scale};
}

}  // namespace

void hud::KeepRightLaneClear(SceneObject& popup) { popup.Add<HudAside>(); }

void hud::StandOverHud(SceneObject& card) {
  HudUnderDialog::ownCards->push_back(Ref<SceneObject>(card));
}

void hud::StepAsideForSideCards(SceneObject& handButton) {
  HudAside::Register(HudAside::kHandButton, handButton.GetOrAdd<CanvasGroup>());
}

SceneObject& hud::ShowBesideCloseUp(BasePopup& popup, const Element& card) {
  // It stands over the world beside the close-up by design.
  SceneObject& shown = Showcase(popup, card.LiesOver(), SideCardPlace);
  // It lay over the hand button, in part or whole, on the wider screens.
  popup.Object().Add<HudAside>().overHand = true;
  return shown;
}

}  // namespace dunholt
