// The screens of a cast. Its one large button is always under the right thumb, and what there is to
// read or choose lies along the bottom edge, below the float.
#include "content/building/while_shown.h"
#include "content/kit/kit.h"
#include "content/minigames/fishing.h"
#include "content/stock/shop_kit.h"
#include "engine/input/key_finger.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "minigames/fishing/fishing_container.h"
#include "minigames/fishing/fishing_steps.h"
#include "minigames/fishing/golden_time.h"

namespace dunholt {
namespace {

using namespace kit;

// The button is 148 wide and centred 126 left of and 122 above the screen's bottom right corner,
// so its edges stay 126 - 74 = 52 units from the right and 122 - 74 = 48 from the bottom.
constexpr float kLargeSize = 148;
constexpr Vec2 kLargePlace{-126, 122};
constexpr float kBottom = 28;
constexpr float kTrackWidth = 560;
constexpr float kMarkerSize = 64;

// The name serves twice, as the object's name and as the key of its caption, so "Cast" needs the
// term "Fishing/Cast". The icon button itself gets empty art, because the picture is added by
// hand, 6 units above the centre to leave room for the caption across the lower edge.
Element LargeButton(const std::string& name, Art art, Color color) {
  const Element caption =
      Heading(Term("Fishing/" + name)).Outlined().OneLine().Width(kLargeSize + 40);
  return IconButton(name, Art(), color, kLargeSize)
      .Radius(ShapeStyle::kRound)
      .Add(Picture(art, 96).At(anchor::kCenter, 0, 6))
      .Add(caption.Pivot(anchor::kTop).At(anchor::kBottom, 0, 16))
      .Pivot(anchor::kCenter)
      .At(anchor::kBottomRight, kLargePlace.x, kLargePlace.y)
      .With([](SceneObject& button) { button.Add<KeyFinger>(KeyFinger::Role::Button); });
}

Element Hand() { return TutorialHand().Turned(-70).At(anchor::kCenter, -30, 10); }

Element Plaque(const Element& container) {
  return container.FillWidth(false).Ground(theme::kCream, 24).Shadow(6);
}

// As with the large button, the name is also the key of the text, so renaming a message means
// renaming its term.
Element Message(const char* name, Art art) {
  return Plaque(Row(Picture(art, 48), Heading(Term(std::string("Fishing/") + name)).MaxWidth(520)))
      .Name(name)
      .Padding(18, 10, 26, 10)
      .At(anchor::kBottom, 0, kBottom + 50);
}

// Starts hidden, and its sound hangs on being shown: the state that reveals the message need not
// play anything itself.
Element Failure(const char* name) {
  return Message(name, Emoji("💦")).Ink(theme::kBadInk).Hidden().With([](SceneObject& object) {
    object.Add<WhileShown>([] { AudioManager::Instance()->PlayOneShot("Fish_lost"); }, nullptr);
  });
}

// Leaves the given element as it was and returns a shaking variant. TugTrack relies on this when
// it uses one fish for two pictures.
Element Shaking(const Element& element, float magnitude) {
  return element.With([magnitude](SceneObject& object) { object.Add<ShakeEffect>(magnitude); });
}

// The button enters itself in the casting state's list while it is built, and the id is captured
// by value since the caller's loop variable is gone by then or soon after. The casting state is
// captured by reference and must outlive the building.
Element BaitButton(CastingState& casting, int id) {
  return Driven<BtnChooseBait>("Bait_" + std::to_string(id), [&casting, id](BtnChooseBait& bait) {
    bait.id = id;
    casting.chooseBaitBtns.push_back(bait);
    // The corner radius of 14 is half the minimum height of 28, which gives the pill round ends,
    // and the minimum width keeps it a pill around a single digit.
    const Element count = Row(Label().FontSize(20).Ink(kWhite).OneLine().Bind(bait.baitQuantity),
                              Picture(Sprite("Fishing/Endless"), 28).Bind(bait.infinityIcon))
                              .MinSize(46, 28)
                              .Padding(8, 0)
                              .Ground(theme::kTeal, 14);
    // The order is the order of drawing: the gold swatch covers the plain one when the bait is
    // selected, yet stays beneath the picture and the count.
    return Stack(Swatch(theme::kWell, 84, 84, 18),
                 Swatch(theme::kGold.Lighter(0.55f), 84, 84, 18)
                     .Border(5, theme::kAmber)
                     .Bind(bait.select),
                 Picture({}, 60).Bind(bait.baitIcon), count.At(anchor::kBottomRight, 6, -6))
        .Size(84)
        .Tappable()
        .Bind(bait.btn);
  });
}

Element CastingScreen(CastingState& casting) {
  Elements baits;
  // The row follows the shipped bait table, so a bait added there gets its button without a change
  // here.
  for (const BaitStat& bait : FishingContainer::Shipped().baitContainer) {
    baits.push_back(BaitButton(casting, bait.id));
  }
  // The offset of -240 keeps this button left of the large one, whose left edge lies at -126 - 74
  // = -200.
  const Element records = Driven<BtnFishingRecord>("Records", [&casting](BtnFishingRecord& button) {
    casting.btnFishingRecord = button;
    return HudButton("Records", Emoji("📖"), Term("Fishing/Records"), 78)
        .Bind(button.btn)
        .Add(NoticeDot().Bind(button.notiIcon));
  });
  return Layer(Plaque(Row(baits))
                   .Name("Baits")
                   .Gap(14)
                   .Padding(14, 12, 18, 16)
                   .At(anchor::kBottom, 0, kBottom)
                   .Bind(casting.chooseBaitBtnGroup),
               records.At(anchor::kBottomRight, -240, 44),
               LargeButton("Cast", Sprite("Fishing/Float"), theme::kGreen)
                   .Bind(casting.throwBaitBtn)
                   .Add(Hand().Bind(casting.handTut)))
      .Name("Casting");
}

// The waiting text and the failure share one place, 78 units above the bottom edge, and the bite
// prompt lies across it at 58. They would cover each other, so the waiting state has to show one
// at a time through the bound references.
Element WaitingScreen(WaitingState& waiting) {
  const Element prompt = Plaque(Column(Title(Term("Fishing/Bite")).Ink(theme::kBadInk).OneLine(),
                                       Bar(theme::kAmber).Bind(waiting.clickToFishingBiteSlider)))
                             .Name("Bite")
                             .Width(440)
                             .Gap(6)
                             .Padding(22, 12, 22, 18)
                             .At(anchor::kBottom, 0, kBottom + 30);
  return Layer(Message("Wait", Sprite("Fishing/Float")).Bind(waiting.waitFishBiteText),
               Shaking(prompt, 2).Bind(waiting.clickToFishingBite),
               Failure("Missed").Bind(waiting.fishingFailed),
               LargeButton("Strike", Emoji("🪝"), theme::kRed)
                   .Bind(waiting.btnFishBite)
                   .Add(Hand().Bind(waiting.handTut)))
      .Name("Waiting");
}

// Track, zone and marker share one centre, so a horizontal offset of 0 puts the fish in the middle
// of the zone.
Element TugTrack(ReelingState& reeling) {
  constexpr float kHeight = 56;
  // The marker is 64 wide, so its centre can travel 560 - 64 = 496 units without leaving the
  // track. The zone is a share of that travel and not of the whole track; a reach of 0.25, say,
  // would make it 124 wide. Changing the track or the marker keeps the proportion.
  constexpr float kZoneWidth = Tug::kZoneReach * (kTrackWidth - kMarkerSize);
  // The sign in way, -1 for left and 1 for right, turns both the offset and the bobbing, so each
  // arrow sits beyond its own end of the zone and swings outwards. The picture bobs inside a stack
  // whose own place stays fixed.
  const auto arrow = [](Icon icon, Vec2 side, float way) {
    return Stack(Picture(icon, 34).Bobbing(way * 8, 0)).Size(34).At(side, way * 36, 0);
  };
  const Element zone = Swatch(theme::kGreen.Lighter(0.15f), kZoneWidth, kHeight + 10, 14)
                           .Border(3, kWhite)
                           .Name("Zone")
                           .At(anchor::kCenter)
                           .Bind(reeling.targetIndicator)
                           .Add(arrow(Icon::Left, anchor::kLeft, -1).Bind(reeling.leftTutArrow))
                           .Add(arrow(Icon::Right, anchor::kRight, 1).Bind(reeling.rightTutArrow));
  const Element fish = Picture(Sprite("Fish Icon/Clownfish"), kMarkerSize).At(anchor::kCenter);
  // Both variants of the fish hang on the marker, so moving the marker carries whichever of them
  // the reeling state shows.
  const Element marker = Picture(Icon::Glow, kMarkerSize)
                             .Name("Fish")
                             .At(anchor::kCenter)
                             .Bind(reeling.hookIndicator)
                             .Add(Shaking(fish, 2.5f).Bind(reeling.fishIconIntoProgressBar))
                             .Add(fish.Pulsing(1.2f).Bind(reeling.fishIndicatorAnim));
  return Swatch(theme::kBlue.Darker(0.35f), kTrackWidth, kHeight, 20)
      .Name("Track")
      .Bind(reeling.borderTrans)
      .Add(zone)
      .Add(marker);
}

Element ReelingScreen(ReelingState& reeling) {
  const auto advice = [](const char* name, Color ink) {
    return Heading(Term(std::string("Fishing/") + name))
        .Name(name)
        .Ink(ink)
        .OneLine()
        .Width(kTrackWidth)
        .At(anchor::kCenter);
  };
  // The three pieces of advice are stacked in one row of fixed height, so the panel does not
  // change size or shift the track when the text changes.
  const Element panel = Plaque(
      Column(Stack(advice("Hold", theme::kGoodInk).Bind(reeling.holdText),
                   advice("Pull", theme::kInk).Bind(reeling.pullTxt),
                   Shaking(advice("Warning", theme::kBadInk), 2).Bind(reeling.warningTxt))
                 .Height(34),
             TugTrack(reeling), Bar(theme::kAmber, 24).Name("Progress").Bind(reeling.progressBar)));
  // Pulling lasts as long as the finger is down, so the button reports press and release
  // separately; a plain tap would give no moment at which to stop.
  const auto holdToPull = [&reeling](SceneObject& button) {
    auto& finger = button.Add<PointerEvents>();
    finger.pressed.Subscribe(reeling, &ReelingState::OnPointDown);
    finger.released.Subscribe(reeling, &ReelingState::OnPointUp);
  };
  return Layer(panel.Name("Tug")
                   .Padding(26, 10, 26, 16)
                   .At(anchor::kBottom, 0, kBottom)
                   .Bind(reeling.pullFish),
               Failure("Lost").Bind(reeling.failedText),
               LargeButton("Reel", Sprite("Fishing/Reel"), theme::kBlue)
                   .With(holdToPull)
                   .Bind(reeling.btnPull))
      .Name("Reeling");
}

}  // namespace

// Each state is added before its screen, since the screen binds its parts into the state's fields.
// GroupFishing comes last, when all four states are already on the group. ResultState gets no
// screen here.
void AddFishingSteps(SceneObject& group, Button& backButton) {
  auto& casting = group.Add<CastingState>();
  casting.backBtn = backButton;
  CastingScreen(casting).AddTo(group);
  WaitingScreen(group.Add<WaitingState>()).AddTo(group);
  auto& reeling = group.Add<ReelingState>();
  reeling.tug.progressDecreaseRate = 0.08f;
  ReelingScreen(reeling).AddTo(group);
  group.Add<ResultState>();
  group.Add<GroupFishing>();
}

// The object must already carry a Button, which is looked up here. Two layers are built over it,
// one for the wait until golden time and one for golden time itself, and BtnGoldenTimeFishing
// receives both to switch between.
void WireGoldenTimeButton(SceneObject& object) {
  auto& button = object.Add<BtnGoldenTimeFishing>();
  button.btn = object.Get<Button>();
  // Shared by both layers, each binding its own variant. It hangs from the lower edge, where a
  // HudButton's caption would be, hence the need for a button without one.
  const Element countdown = Label()
                                .FontSize(theme::kSmallestText)
                                .Outlined()
                                .OneLine()
                                .Pivot(anchor::kTop)
                                .At(anchor::kBottom, 0, 15);
  Layer(Picture(Icon::Clock, 26).At(anchor::kTopRight, 8, 8),
        countdown.Bind(button.timeStartRemain))
      .Name("Coming")
      .Bind(button.start)
      .AddTo(object);
  Layer(Swatch(theme::kGold.WithAlpha(0.25f), 0, 0, 20).Border(5, theme::kGold).Stretch(-3),
        Picture(Icon::Star, 32).Pulsing(1.25f).At(anchor::kTopRight, 10, 10),
        countdown.Ink(theme::kGold).Bind(button.timeEndRemain))
      .Name("Running")
      .Bind(button.end)
      .AddTo(object);
}

}  // namespace dunholt
