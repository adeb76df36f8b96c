#include "content/player/tutorial.h"

#include "content/kit/kit.h"
#include "content/player/hand_controls.h"
#include "engine/core/launch_state.h"
#include "engine/motion/tween_clip.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvases.h"
#include "player/hud/floating_room.h"
#include "player/hud/popup_game_play.h"
#include "player/player_value_manager.h"
#include "player/tutorial/tutorial_pointers.h"
#include "player/tutorial/tutorial_ui.h"

namespace dunholt {
namespace {

using namespace kit;

constexpr float kSpotlightHole = 330;

// A clip that runs `set` from 0 to 1, in real time.
TweenClip& AddClip(SceneObject& object, float seconds, Ease ease, std::function<void(float)> set) {
  return object.Add<TweenClip>(
      [=, &object] { return tween::Value(object, 0, 1, seconds, set).Eased(ease).Unscaled(); });
}

// The old lesson shrinks away, and the new one springs up in its place.
void AnimateLessons(SceneObject& panel, TutorialUI& lessons) {
  auto& group = panel.Add<CanvasGroup>();
  const auto show = [&panel, &group](float share) {
    group.SetAlpha(share);
    panel.SetLocalScale(0.7f + 0.3f * share);
  };
  lessons.textFadeAnim = AddClip(panel, 0.2f, Ease::InQuad, [show](float t) { show(1 - t); });
  lessons.tutTextAnim = AddClip(panel, 0.35f, Ease::OutBack, show);
  lessons.tutTextAnim->playWhenShown = true;
  lessons.textFadeAnim->completed.Subscribe(lessons, &TutorialUI::RestartAnim);
}

// Counts the shown dialogs that would cover the lesson in the middle lane.
class LessonAside final : public Component {
 public:
  static bool AnyShown() { return *shown > 0; }

 private:
  static inline LaunchState<int> shown;

  void Shown() override { ++*shown; }
  void Hidden() override { --*shown; }
};

// At a counter the middle of the screen belongs to the customer and the till, and beside some
// dialogs the lesson would lie under them: then it keeps to the side lane. Until the top bar is
// shown, the middle lane rises into its room, so that the first lessons clear the shop's name sign.
class LessonPlacer final : public Component {
 public:
  Ref<TutorialUI> lessons;
  Ref<SceneObject> middleLane, sideLane, topBar;
  float middleWidth = 0;
  Vec2 middlePlace;

 private:
  static constexpr float kSideWidth = 240;
  static constexpr float kRiseWithoutTopBar = 90;
  // The height of a lesson of two lines in the middle lane, down from the lane's top.
  static constexpr float kLessonRoom = 100;
  static constexpr std::string_view kSignName = "Sign";

  void LateFrame() override {
    PlaceMiddleLane();
    const bool aside =
        PlayerValueManager::Instance()->isPayment || LessonAside::AnyShown() || OverWorldSign();
    const Ref<SceneObject> lane = aside ? sideLane : middleLane;
    SceneObject& panel = lessons->Object();
    if (panel.Parent() == lane) return;
    panel.SetParentKeepingLocal(lane);
    panel.MoveToFirst();
    lessons->tutText->GetWidget().EditSizing().max.x = aside ? kSideWidth : middleWidth;
  }

  // In the middle lane the lesson lay over a sign in the world, the storehouse's for one, and hid
  // the name of what stands there; it keeps to the side lane while a sign is there.
  bool OverWorldSign() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    const Rect lane = middleLane->Get<Widget>()->WorldRect();
    const Ref<ScreenCanvas> canvas = middleLane->GetInParents<ScreenCanvas>();
    const float room = kLessonRoom * (canvas ? canvas->ScaleFactor() : 1);
    const Rect lesson{{lane.min.x, lane.max.y - room}, lane.max};
    const View view = camera->ViewFor(Screen::Size());
    for (const Ref<WorldCanvas>& sign : Canvases::Get().InWorld()) {
      if (sign->Object().name != kSignName) continue;
      const std::optional<WorldSheet> sheet = SheetInView(*sign, view);
      if (sheet && OnScreen(sign->GetWidget().LocalRect(), *sheet, *camera).Overlaps(lesson))
        return true;
    }
    return false;
  }

  // Around the corners of a sheet's rectangle on the screen; empty where one is behind the eye.
  static Rect OnScreen(const Rect& rect, const WorldSheet& sheet, const Camera& camera) {
    const Vec2 corners[] = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
    Rect screen{Vec2(1e9f), Vec2(-1e9f)};
    for (const Vec2 corner : corners) {
      const Vec3 point = camera.WorldToScreen(Vec3(sheet.toWorld * Vec4(corner, 0, 1)));
      if (point.z <= 0) return {};
      screen = {glm::min(screen.min, Vec2(point)), glm::max(screen.max, Vec2(point))};
    }
    return screen;
  }

  void PlaceMiddleLane() {
    auto& lane = *middleLane->Get<Widget>();
    const float rise = topBar->IsActiveSelf() ? 0 : kRiseWithoutTopBar;
    const Vec2 place = middlePlace + Vec2(0, rise);
    if (lane.AnchoredPosition() != place) lane.SetAnchoredPosition(place);
  }
};

constexpr float kLeaveHintWidth = 250;

Element Hint(const std::string& term, float maxWidth = 760) {
  return Toast(Term("Tutorials/" + term), maxWidth);
}

Element LookHint() {
  const auto chevron = [](Icon icon) { return Picture(icon, 44).Tint(kWhite); };
  const Element track = Row(chevron(Icon::Left), Space(170), chevron(Icon::Right))
                            .FillWidth(false)
                            .Padding(12, 8)
                            .Ground(theme::kSmoke.WithAlpha(0.45f), 30);
  return track.Add(TutorialHand().At(anchor::kCenter, -70, 0).Bobbing(140, 0))
      .Name("LookHint")
      .At(anchor::kCenter, 220, -70);
}

// It lies around the first box.
class Spotlight final : public WorldPointer {
  void Shown() override { target = PlayerValueManager::Instance()->boxTut; }
};

Element FocusPanel(TutorialUI& lessons) {
  // Large enough to cover the widest screen from any of its points.
  constexpr float kShade = 5000;
  const auto ring = [](Color color, float size, float thickness) {
    return Swatch(color, size, size).At(anchor::kCenter).With([thickness](SceneObject& object) {
      object.Get<Image>()->EditStyle() = {
          .radius = ShapeStyle::kRound, .border = thickness, .hollow = true};
    });
  };
  const Element light =
      Space(0)
          .Name("Spotlight")
          .At(anchor::kCenter)
          .Add(ring(theme::kBackdrop, kShade, (kShade - kSpotlightHole) / 2))
          .Add(ring(theme::kGold, kSpotlightHole + 8, 8).Pulsing(1.03f))
          .With([](SceneObject& object) { object.Add<Spotlight>().handPointer = object; });
  return Layer(light, MainButton("GotIt", Term("Tutorials/Got it"))
                          .Pulsing()
                          .At(anchor::kBottom, 0, 50)
                          .Bind(lessons.btnFocusTutorial))
      .Name("Focus")
      .BlocksTouches()
      .Bind(lessons.panelTutorial);
}

// Dark edges, as in a film, while the view turns by itself.
void BuildTurnBars(SceneObject& layer, PopupGamePlay& hud) {
  constexpr float kBarHeight = 90;
  const auto bar = [](Vec2 edge, Color top, Color bottom) {
    return Swatch(top, 4000, kBarHeight, 0).At(edge).With([bottom](SceneObject& object) {
      object.Get<Image>()->EditStyle().bottom = bottom;
    });
  };
  const Color dark = theme::kSmoke.WithAlpha(0.5f), clear = dark.WithAlpha(0);
  bar(anchor::kTop, dark, clear).AddTo(layer);
  bar(anchor::kBottom, clear, dark).AddTo(layer);

  auto& group = layer.Add<CanvasGroup>();
  group.SetAlpha(0);
  auto& turn = layer.Add<ControlTutAnimation>();
  turn.btns = {hud.btnMenu, hud.btnShop};
  turn.anim = AddClip(layer, 0.25f, Ease::OutQuad, [&group](float t) { group.SetAlpha(t); });
  turn.anim->rewound.Subscribe(turn, [&turn] { turn.SetStateBtn(true); });
  for (const Ref<Button>& button : turn.btns) button->greysOut = false;
  hud.controlTutAnim = turn;
}

void BuildBorderArrow(SceneObject& object) {
  auto& indicator = object.Add<HandTutOffScreenIndicator>();
  indicator.OutOfSightOffset = 56;
  indicator.TargetIndicatorImage = Picture(Icon::Ring, 56).At(anchor::kCenter).AddTo(object);
  SceneObject& badge = Swatch(theme::kAmber, 76, 76, ShapeStyle::kRound)
                           .Border(5, kWhite)
                           .Shadow()
                           .Name("Badge")
                           .At(anchor::kCenter)
                           .Add(Space(0)
                                    .At(anchor::kCenter)
                                    .Add(Picture(Icon::Up, 46).Tint(kWhite).Bobbing(0, 5))
                                    .Bind(indicator.arrow))
                           .AddTo(object);
  badge.SetLocalScale(0);
  indicator.OffScreenTargetIndicator =
      AddClip(badge, 0.25f, Ease::OutBack, [&badge](float t) { badge.SetLocalScale(t); });
}

void BuildPointers(SceneObject& layer, PopupGamePlay& hud) {
  TutorialUI& lessons = *hud.tutorialUI;
  Layer()
      .Name("Turning")
      .With([&hud](SceneObject& bars) { BuildTurnBars(bars, hud); })
      .AddTo(layer);
  lessons.moveCamTut = LookHint().AddTo(layer);
  // Over the stick that it speaks of, clear of its ring, which it touched on a screen 720 high.
  constexpr float kOverTheStick = 24;
  lessons.moveTut =
      Hint("Walk hint").At(anchor::kBottomLeft, 30, kStickRingTop + kOverTheStick).AddTo(layer);
  // Narrow, at the edge above the button, where across the screen it lay over the card terminal.
  lessons.leaveCheckoutTut = Hint("Leave hint", kLeaveHintWidth)
                                 .Name("LeaveHint")
                                 .At(anchor::kBottomRight, -30, 116)
                                 .Bobbing(0, 6)
                                 .AddTo(layer);
  Space(0).Name("BorderArrow").At(anchor::kCenter).With(BuildBorderArrow).AddTo(layer);

  layer.Add<HandDirectionTutScreen>().handPointer = TutorialHand().Name("GuideHand").AddTo(layer);
  SceneObject& counterHand = TutorialHand().Name("CounterHand").AddTo(layer);
  hud.handTutScreen = counterHand.Add<HandTutScreen>();
  hud.handTutScreen->handPointer = counterHand;
  FocusPanel(lessons).AddTo(layer);

  auto& placer = layer.Add<LessonPlacer>();
  placer.lessons = lessons;
  placer.middleLane = lessons.Object().Parent();
  placer.sideLane = hud.bot->Find("LeftLane");
  placer.middleWidth = lessons.tutText->GetWidget().GetSizing().max.x;
  placer.middlePlace = placer.middleLane->Get<Widget>()->AnchoredPosition();
  placer.topBar = hud.top;
  // The focus panel does not dim the lesson.
  placer.middleLane->MoveToLast();
}

void BuildDailyRound(SceneObject& root) {
  auto& popup = root.Add<PopupTutorialDetail>();
  const auto chore = [](const char* emoji, const std::string& key) {
    return ListRow(Picture(Emoji(emoji), 48),
                   Label(Term("Tutorials/" + key)).Align(anchor::kLeft).Grow());
  };
  Dialog(
      popup, Term("Tutorials/Daily round"),
      Column(chore("🖥️", TutorialScript::orderProduct),
             chore("📦", TutorialScript::putProductToShelf),
             chore("🏷️", TutorialScript::setUpPrice), chore("🏪", TutorialScript::openStore)),
      {.onClose = &PopupTutorialDetail::Dismiss, .width = 760});
}

const Template kDailyRound("Popups/PopupTutorialDetail", BuildDailyRound);

}  // namespace

Element LessonPanel(PopupGamePlay& hud, const Element& ground, float textWidth) {
  return Element("Lesson", [=, &hud](SceneObject& panel) {
    auto& lessons = panel.Add<TutorialUI>();
    hud.tutorialUI = lessons;
    ground.Add(Picture(Emoji("💡"), 44))
        .Add(Label().Name("LessonText").MaxWidth(textWidth).Bind(lessons.tutText))
        .BuildOn(panel);
    AnimateLessons(panel, lessons);
    // Its lane places it; what floats over the view keeps clear of it.
    auto& floating = panel.Add<Floating>();
    floating.kind = Floater::Lesson;
    floating.body = panel.Get<Widget>();
  });
}

Element LessonPointers(PopupGamePlay& hud) {
  return Layer().Name("Pointers").With([&hud](SceneObject& layer) { BuildPointers(layer, hud); });
}

void KeepLessonClear(SceneObject& popup) { popup.Add<LessonAside>(); }

void AddGuideLine(SceneObject& scene, SceneObject& player) {
  // Raised, so that kerbs and grass do not swallow it.
  constexpr float kLift = 0.3f;
  SceneObject& object = scene.AddChild("GuideLine", kUp * kLift);
  auto& line = object.Add<LineRenderer>();
  line.inWorldSpace = false;
  line.width = 0.35f;
  line.arrowSpacing = 0.8f;
  line.color = theme::kGold;
  auto& guide = object.Add<TutorialLineManager>();
  guide.playerFoot = player.Get<PlayerValueManager>()->footPoint;
  guide.lineRenderer = line;
}

}  // namespace dunholt
