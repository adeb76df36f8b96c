// The seven-day event: days at the left, their missions beside them, and the track below.
#include <algorithm>

#include "content/kit/parts.h"
#include "content/monetisation/offer_kit.h"
#include "engine/motion/tween_clip.h"
#include "engine/scene/templates.h"
#include "engine/ui/scroll_view.h"
#include "framework/widgets/small_widgets.h"
#include "monetisation/seven_day/experience_track.h"
#include "monetisation/seven_day/mission_list.h"
#include "monetisation/seven_day/popup_7day.h"
#include "shell/config/product_container.h"

namespace dunholt {
namespace {

using namespace kit;

// The tab column takes its width from here too, so the tabs fill it exactly.
constexpr Vec2 kDayTab{176, 56};
constexpr float kRowButton = 150;
constexpr float kTrackHeight = 144;
constexpr float kTrackWidth = 1190;
// Both ends are measured from the track's left edge, which makes the bar 1006 long. The XP picture
// is centred at 66 and is 84 wide, so it ends at 108, short of the bar.
constexpr float kBarStart = 122;
constexpr float kBarEnd = 1128;
constexpr float kTileSize = 88;

// Days.

Element DayFace(MissionBadge& badge, int dayIndex, Color color) {
  // The id counts from 0 while the label counts from 1: index 0 reads as day 1.
  badge._id = dayIndex;
  const auto number = [dayIndex](SceneObject& label) {
    label.Get<Text>()->SetParameter("day", std::to_string(dayIndex + 1));
  };
  return Row(Label(Term("HUD/Day")).With(number).OneLine(),
             NoticeDot().At(anchor::kRight, -22).Bind(badge.iconNoti))
      .Size(kDayTab.x, kDayTab.y)
      .Padding(0, 0, 0, 4)
      .With(Shaped(color, {.radius = 16, .sheen = 0.22f, .lip = 4}));
}

// Each day puts two faces in the column, a resting one and a selected one that starts hidden. Both
// lists are filled in the same pass, so an index means the same day in either of them.
Element DayTabs(TabTweenSevenDays& tabs) {
  Elements faces;
  for (int day = 0; day < OneDayStat::kDays; ++day) {
    const auto resting = [day](UIDailyTabBtn& tab) {
      return DayFace(tab, day, theme::kSand)
          .Add(Picture(Icon::Lock, 30).At(anchor::kLeft, 12, 2).Bind(tab._lockImg))
          .Tappable()
          .Bind(tab._btn);
    };
    const auto selected = [day](UISelectDay& tab) {
      return OnColor(DayFace(tab, day, theme::kPurple), theme::kPurple);
    };
    const std::string name = "Day_" + std::to_string(day + 1);
    faces.push_back(Driven<UIDailyTabBtn>(name, resting).Bind(tabs.selectTab));
    faces.push_back(
        Driven<UISelectDay>("Selected" + name, selected).Hidden().Bind(tabs.selectedTab));
  }
  return Column(faces).Gap(4).Width(kDayTab.x).FillHeight().Align(anchor::kTop);
}

// Missions.

Element MissionRow(MissionUI& row) {
  // Makes an icon with an amount and hands both back through the references, so the XP and cash
  // chips look alike.
  const auto chip = [](Art art, Ref<SceneObject>& icon, Ref<Text>& amount) {
    return Row(Picture(art, 40).Bind(icon), Label().OneLine().Bind(amount))
        .Gap(4)
        .Size(112, 56)
        .Ground(theme::kWell.WithAlpha(0.6f));
  };
  const auto cash = [&row, chip](CurrencyViewBtn& button) {
    const Element card = CurrencyInfoCard(CurrencyViewType::Cash, ArrowDirection::Right, 480);
    // The card's right edge is pinned near the chip's left edge, so it opens over the row's words
    // and its right-hand arrow points back at the chip. Tappable lets the chip itself take the
    // tap.
    return chip(Currency::Cash, row._cashIconTrans, row._cashRewardText)
        .Tappable()
        .Add(card.Pivot(anchor::kRight).At(anchor::kLeft, -12).Bind(button.view));
  };
  const Element task = Column(Label().FontSize(22).OneLine().Bind(row._missionDes),
                              Bar().Bind(row._missionProcess).Bind(row._currentProcessText));
  // The claim button, the go button and the tick all have the same width, so the chips stay in
  // line from row to row whatever state a mission is in.
  return ListRow(task.Gap(3).Align(anchor::kLeft).Grow(), Space(4),
                 chip(Icon::Xp, row._xpIconTrans, row._xpRewardText),
                 Driven<CurrencyViewBtn>("CashInfo", cash).Bind(row.currencyViewBtn),
                 MainButton("Claim", Term("Offer/Claim"))
                     .Width(kRowButton)
                     .Bind(row._claimBtn)
                     .OnClick(row, &MissionUI::Claim),
                 ColorButton("Go", Term("Seven days/Go"), theme::kBlue)
                     .Width(kRowButton)
                     .Bind(row._goNowBtn)
                     .OnClick(row, &MissionUI::GoNow),
                 Stack(ClaimedMark()).Width(kRowButton).Bind(row._complete))
      .Padding(16, 6, 8, 6);
}

Element MissionList(DalilyMission& list) {
  // The rows are shared by all days, so there are as many as the fullest day needs. Days with 3, 5
  // and 4 missions would give 5 rows, and the shorter days leave some over.
  std::size_t rows = 0;
  for (const OneDayStat& day : ProductContainer::Shipped().sevenDaysStat) {
    rows = std::max(rows, day.dailyMisison.size());
  }
  const Element row = Driven<MissionUI>("Mission", MissionRow).Bind(list._listMissionUi);
  // The round brackets matter: they ask for that many copies of the row.
  return ScrollColumn(Column(Elements(rows, row)).Gap(6)).Bind(list.scrollRect);
}

// The track.

// Two looks of which the game shows one.
Element StockerOrGift(SevenDayRewardUI& tile, Element stocker, Element gift) {
  return Stack(stocker.Bind(tile.staffLooks), gift.Bind(tile.giftLooks));
}

Element MilestonePicture(SevenDayRewardUI& tile, XPRewardType type) {
  if (type == XPRewardType::Human) {
    return StockerOrGift(tile, Picture(Stocker(), 72), Picture(Icon::Gift, 66));
  }
  if (type == XPRewardType::Item) return Stack(Picture(MysteryBox(), 66));
  // Human and Item have returned by now, and whatever isn't Mcoin is drawn as tickets. A new
  // reward type needs a case of its own above.
  const Currency currency = type == XPRewardType::Mcoin ? Currency::Mcoin : Currency::Ticket;
  return Stack(Picture(Pile(currency, 2), 62));
}

// The term is made from the milestone's bonus, so each bonus needs a text under "Seven days/". The
// card stands on the tile's top edge with its arrow pointing down at it.
Element MilestoneNote(SevenDayRewardUI& tile, const SevenDayXPStat& stat) {
  const Element note = Caption(Term("Seven days/" + stat.bonus));
  const Element content = stat.xpRewardType == XPRewardType::Human
                              ? StockerOrGift(tile, note, Caption(Term("Seven days/A gift")))
                              : note;
  return InfoCard(content, ArrowDirection::Down)
      .Width(136)
      .Pivot(anchor::kBottom)
      .At(anchor::kTop, 0, 12)
      .Bind(tile.specialReward);
}

Element MilestoneTile(SevenDayRewardUI& tile, const SevenDayXPStat& stat) {
  const bool isCurrency =
      stat.xpRewardType == XPRewardType::Mcoin || stat.xpRewardType == XPRewardType::Ticket;
  const Element plate =
      Swatch(theme::kPaper, 0, 0, 18).Stretch().Border(3, isCurrency ? theme::kRule : theme::kGold);
  // A currency tile shows its amount and has no preview. The others get a clickable layer over the
  // tile that carries the note.
  const Element extra =
      isCurrency ? Label().OneLine().Outlined().At(anchor::kBottom, 0, 1).Bind(tile.rewardText)
                 : Layer(MilestoneNote(tile, stat))
                       .Name("Preview")
                       .OnClick(tile, &SevenDayRewardUI::Claim)
                       .Bind(tile.previewButton);
  // The order is the drawing order. The rays, larger than the tile, show around the plate. The
  // gold plate covers the paper one and belongs to vfx like the rays. The veil with the tick lies
  // over the picture, and the claim layer comes last so that it gets the tap before the preview
  // does.
  return Stack(Picture(Icon::Rays, 150)
                   .Tint(theme::kGold)
                   .Spinning(8)
                   .At(anchor::kCenter)
                   .Bind(tile.vfx),
               plate, Swatch(theme::kGold, 0, 0, 18).Stretch().Border(3, kWhite).Bind(tile.vfx),
               Hopping(MilestonePicture(tile, stat.xpRewardType))
                   .At(anchor::kCenter)
                   .Bind(tile.rewardImg)
                   .Bind(tile._animatorImg),
               extra,
               Label()
                   .FontSize(20)
                   .OneLine()
                   .Outlined()
                   .Pivot(anchor::kTop)
                   .At(anchor::kBottom, 0, -6)
                   .Bind(tile.xpTarget),
               Layer(Swatch(theme::kPaper.WithAlpha(0.6f), 0, 0, 18).Stretch(), ClaimedMark(44))
                   .Bind(tile.complete),
               Layer(NoticeDot())
                   .Name("Claim")
                   .OnClick(tile, &SevenDayRewardUI::Claim)
                   .Bind(tile.claimable))
      .Size(kTileSize);
}

Element Track(SevenDayXPReward& track) {
  constexpr float kBarY = 14;
  // Centres an element on the bar's line at a distance from the track's left edge, so all the x
  // values below share one scale.
  const auto along = [](const Element& element, float x) {
    return element.Pivot(anchor::kCenter).At(anchor::kLeft, x, kBarY);
  };
  const std::vector<SevenDayXPStat>& milestones = ProductContainer::Shipped().listSevenDayXP;
  // The two empty spaces mark the bar's ends as positions for the track to read. They use the same
  // constants as the bar and have to move with it.
  Elements parts{along(Bar(theme::kGold, 22)
                           .With(Shaped(theme::kPurple.Darker(0.55f), {.radius = 11}))
                           .Width(kBarEnd - kBarStart),
                       (kBarStart + kBarEnd) / 2)
                     .Bind(track.process),
                 along(Space(0), kBarStart).Bind(track.startTrans),
                 along(Space(0), kBarEnd).Bind(track.finishTrans),
                 along(Picture(Icon::Xp, 84), 66).Bind(track.xpRewardTrans),
                 Heading()
                     .OneLine()
                     .Outlined()
                     .Pivot(anchor::kCenter)
                     .At(anchor::kLeft, 66, -46)
                     .Bind(track.currentXpText)};
  for (const SevenDayXPStat& stat : milestones) {
    const auto layOut = [&stat](SevenDayRewardUI& tile) { return MilestoneTile(tile, stat); };
    // The scale runs from 78, half a tile before the bar, to 1128. With 5 milestones the step is
    // 210, so id 1 stands at 288 and id 5 at the bar's end. The factor 1.f keeps the division from
    // dropping its fraction. Ids should run from 1 to the number of milestones, and more than 11
    // would make the tiles of 88 overlap.
    const float x = Lerp(kBarStart - kTileSize / 2, kBarEnd, 1.f * stat.id / milestones.size());
    parts.push_back(
        along(Driven<SevenDayRewardUI>("Milestone_" + std::to_string(stat.id), layOut), x)
            .Bind(track._sevenDayRewardUIs));
  }
  return Stack(parts).Size(kTrackWidth, kTrackHeight);
}

// Days, missions and track are each Driven by a component of their own. The popup itself keeps
// only the missions and the countdown. The upper row grows, so it takes the height that the track
// leaves.
void BuildSevenDays(SceneObject& root) {
  auto& popup = root.Add<Popup7day>();
  Page(popup, Term("Seven days/Title"),
       Column(Row(Driven<TabTweenSevenDays>("Days", DayTabs),
                  Driven<DalilyMission>("Missions", MissionList).Bind(popup._dailyMission))
                  .Grow(),
              Festive(Row(Driven<SevenDayXPReward>("Track", Track)), theme::kPurple))
           .Gap(10),
       {.onClose = Popup7day::ButtonClose,
        .color = theme::kPurple,
        .icon = Emoji("🗓️"),
        .extra = Row(CountdownPill().Bind(popup._timeToNextDay), Balances()).Gap(28)});
}

// The picture is built onto the root itself, beside the DespawnIcon.
void BuildFlyingXp(SceneObject& root) {
  root.Add<DespawnIcon>("Items UI");
  Picture(Icon::Xp, 48).At(anchor::kCenter).BuildOn(root);
}

const Template kSevenDays("Popups/Popup7day", BuildSevenDays);
const Template kFlyingXp("Items UI/IconXP", BuildFlyingXp);

}  // namespace
}  // namespace dunholt
