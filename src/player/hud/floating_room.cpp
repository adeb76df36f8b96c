#include "player/hud/floating_room.h"

#include <algorithm>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/stage.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/brush.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvases.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_manager.h"
#include "player/player_value_manager.h"

namespace dunholt {
namespace {

// All in units of the screen canvas, which are pixels on a screen 720 high.
// Between two things, and between a thing and the edge of the screen.
constexpr float kGap = 8;
// How far apart the places tried side by side lie.
constexpr float kStep = 16;
// A step sideways costs as much as one up or down: a notice stays as near its place as it can.
constexpr float kSidewaysCost = 1;
// Where the player looks and aims: what is aimed at, and its price tags and labels.
constexpr Vec2 kMiddleHalf{90, 60};
// A text that takes two lines where one does not fit: as wide as this share of its one line.
constexpr float kWrappedShare = 0.7f;
constexpr float kNarrowest = 160;
// While a view of the game holds the camera, as at the counter or in a close-up, what is written in
// the world this near the eye, in metres, is what the view shows; elsewhere the player reads the
// world in the middle half of the screen, and looks round to bring the rest there.
constexpr float kWithinView = 6;
constexpr float kWhereOneLooks = 0.5f;
// Smaller letters, in pixels on a screen 720 high, nobody has to read.
constexpr float kReadableLetter = 9;
// What draws over this much of the screen is a backdrop or a cover, not something to keep clear.
constexpr float kBackdropShare = 0.5f;
// Fainter than this, nothing needs to be read or tapped.
constexpr float kFaint = 0.25f;
// Moves smaller than this, in units, are left undone, so that nothing trembles.
constexpr float kSettled = 0.5f;

Rect Grown(const Rect& rect, Vec2 by) { return {rect.min - by, rect.max + by}; }
Rect Shifted(const Rect& rect, Vec2 by) { return {rect.min + by, rect.max + by}; }

// What the floating things keep clear of, in pixels.
struct Obstacles {
  // Texts of the HUD and of what else stands over the view, and its controls while no dialog is
  // open; and the middle of the view, where the player aims.
  std::vector<Rect> view;
  std::vector<Rect> viewTexts;
  // The card of the open dialog: whole, its texts and controls, its pictures, and its texts alone.
  std::vector<Rect> card;
  std::vector<Rect> cardParts;
  std::vector<Rect> cardPictures;
  std::vector<Rect> cardTexts;
};

enum class Keep { Nothing, Texts, TextsAndControls };

class ObstacleWalk {
 public:
  ObstacleWalk(Obstacles& found, const BasePopup* dialog, float screenArea)
      : found_(found), dialog_(dialog), largest_(screenArea * kBackdropShare) {}

  void Walk(Widget& widget, float alpha, Keep keep, bool inCard) {
    SceneObject& object = widget.Object();
    if (object.Get<Floating>()) return;
    if (const Ref<BasePopup> popup = object.Get<BasePopup>()) {
      inCard = popup.Pointer() == dialog_;
      keep = KeepOf(*popup);
    }
    if (const Ref<CanvasGroup> group = object.Get<CanvasGroup>()) alpha *= group->Alpha();
    if (alpha < kFaint || keep == Keep::Nothing) return;
    Note(widget, keep, inCard);
    for (const Ref<Widget>& child : widget.ChildWidgets()) {
      if (child && child->IsSwitchedOn()) Walk(*child, alpha, keep, inCard);
    }
  }

 private:
  Keep KeepOf(const BasePopup& popup) const {
    if (!dialog_ || &popup == dialog_) return Keep::TextsAndControls;
    // Under the dialog's backdrop only the texts of what stands over the view are kept whole.
    return popup.ignoreMaskClose ? Keep::Texts : Keep::Nothing;
  }

  void Note(Widget& widget, Keep keep, bool inCard) {
    const Ref<Text> text = widget.Get<Text>();
    if (text && text->IsEnabled() &&
        text->GetText().find_first_not_of(" \n") != std::string::npos) {
      const Rect rect = Transformed(text->DrawnRect(), widget.Object().WorldMatrix());
      Add(rect, inCard ? found_.cardTexts : found_.viewTexts);
      Add(rect, inCard ? found_.cardParts : found_.view);
    }
    if (keep != Keep::TextsAndControls) return;
    if (const Ref<Image> image = widget.Get<Image>();
        inCard && image && image->IsEnabled() && image->IsPicture()) {
      Add(widget.WorldRect(), found_.cardPictures);
    }
    const Ref<Control> control = widget.Get<Control>();
    if ((control && control->IsEnabled()) || widget.Get<Joystick>()) {
      Add(widget.WorldRect(), inCard ? found_.cardParts : found_.view);
    }
  }

  void Add(const Rect& rect, std::vector<Rect>& into) const {
    const Vec2 size = rect.Size();
    if (size.x <= 0 || size.y <= 0 || size.x * size.y > largest_) return;
    into.push_back(rect);
  }

  Obstacles& found_;
  const BasePopup* dialog_;
  float largest_;
};

// Around the corners of a rectangle of a world sheet on the screen; none where one is behind the
// eye.
std::optional<Rect> OnScreen(const Camera& camera, const WorldSheet& sheet, const Rect& mesh) {
  const Vec2 corners[] = {mesh.min, {mesh.max.x, mesh.min.y}, mesh.max, {mesh.min.x, mesh.max.y}};
  Rect onScreen{Vec2(1e9f), Vec2(-1e9f)};
  for (const Vec2 corner : corners) {
    const Vec3 point = camera.WorldToScreen(Vec3(sheet.toWorld * Vec4(corner, 0, 1)));
    if (point.z <= 0) return std::nullopt;
    onScreen = {glm::min(onScreen.min, Vec2(point)), glm::max(onScreen.max, Vec2(point))};
  }
  return onScreen;
}

// What the player must read in the world where it stands on the screen, in pixels: in a view that
// the game holds, the whole of each board or screen near the eye; elsewhere the texts in the middle
// of the view.
std::vector<Rect> WorldToRead() {
  std::vector<Rect> found;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return found;
  const Vec2 size = Screen::Size();
  const bool heldView = VirtualCamera::Live() || camera->IsBlending();
  const Rect middle{size * (1 - kWhereOneLooks) / 2.f, size * (1 + kWhereOneLooks) / 2.f};
  const float least = kReadableLetter * size.y / ScreenCanvas::kReferenceSize.y;
  for (const WorldSheet& sheet : SheetsInView(camera->ViewFor(size))) {
    if (heldView && sheet.distance <= kWithinView) {
      const std::optional<Rect> whole =
          OnScreen(*camera, sheet, sheet.canvas->GetWidget().LocalRect());
      if (whole) found.push_back(*whole);
      continue;
    }
    const std::optional<Rect> whole =
        OnScreen(*camera, sheet, sheet.canvas->GetWidget().LocalRect());
    if (!whole || !whole->Overlaps(middle)) continue;
    const Mat4 toMesh = glm::inverse(sheet.canvas->Object().WorldMatrix());
    for (const Ref<Text>& text : sheet.canvas->GetAllInChildren<Text>()) {
      if (!text->IsEnabled() || !text->Object().IsActive() || text->GetText().empty()) continue;
      const Rect lines = text->DrawnRect();
      const std::optional<Rect> onScreen =
          OnScreen(*camera, sheet, Transformed(lines, toMesh * text->Object().WorldMatrix()));
      if (!onScreen || lines.Size().y <= 0 || !middle.Contains(onScreen->Center())) continue;
      if (text->DrawnFontSize() * onScreen->Size().y / lines.Size().y < least) continue;
      found.push_back(*onScreen);
    }
  }
  return found;
}

bool IsAtCounter() {
  const Ref<PlayerValueManager> player = PlayerValueManager::Instance();
  return player && player->isPayment;
}

// The centre nearest to `target` at which a thing of that size lies clear of every rectangle in
// `lists` and inside `screen`; none where there is no such place.
std::optional<Vec2> NearestClearCentre(Vec2 size, Vec2 target, const Rect& screen, float gap,
                                       const std::vector<const std::vector<Rect>*>& lists) {
  const Vec2 half = size / 2.f;
  const float lowest = screen.min.y + half.y, highest = screen.max.y - half.y;
  const float leftmost = screen.min.x + half.x, rightmost = screen.max.x - half.x;
  if (lowest > highest || leftmost > rightmost) return std::nullopt;
  std::optional<Vec2> best;
  float bestCost = 0;
  std::vector<std::pair<float, float>> blocked;
  const float step = kStep * gap / kGap;
  const float middle = std::clamp(target.x, leftmost, rightmost);
  const int tries = 2 * static_cast<int>(std::ceil(screen.Size().x / step)) + 1;
  for (int tried = 0; tried < tries; ++tried) {
    // The middle, then one step to the right, one to the left, two to the right ...
    const float x = middle + step * static_cast<float>((tried + 1) / 2) * (tried % 2 ? 1 : -1);
    const float sideways = kSidewaysCost * std::abs(x - target.x);
    if (best && sideways >= bestCost) break;
    if (x < leftmost || x > rightmost) continue;
    blocked.clear();
    for (const std::vector<Rect>* list : lists) {
      for (const Rect& rect : *list) {
        if (rect.max.x + gap <= x - half.x || rect.min.x - gap >= x + half.x) continue;
        blocked.emplace_back(rect.min.y - gap - half.y, rect.max.y + gap + half.y);
      }
    }
    std::ranges::sort(blocked);
    // The free places nearest to the target: it, or the ends of the run of blocked spans round it.
    std::optional<float> y;
    const auto consider = [&](float candidate) {
      if (candidate < lowest || candidate > highest) return;
      for (const auto& [from, to] : blocked) {
        if (candidate > from && candidate < to) return;
      }
      if (!y || std::abs(candidate - target.y) < std::abs(*y - target.y)) y = candidate;
    };
    consider(std::clamp(target.y, lowest, highest));
    for (const auto& [from, to] : blocked) {
      consider(from);
      consider(to);
    }
    consider(lowest);
    consider(highest);
    if (!y) continue;
    const float cost = sideways + std::abs(*y - target.y);
    if (!best || cost < bestCost) {
      best = Vec2(x, *y);
      bestCost = cost;
    }
  }
  return best;
}

}  // namespace

void Floating::Created() {
  Roster<Floating>::Join(*this);
  home = Get<Widget>()->AnchoredPosition();
  if (body) bodyRest = body->AnchoredPosition();
}

void Floating::Destroyed() { Roster<Floating>::Leave(*this); }

void Floating::Started() {
  if (wrapped) authoredWidth = wrapped->GetWidget().GetSizing().max.x;
}

struct FloatingRoom::Surveyed {
  Obstacles found;
  Handle dialog;
  Vec2 screen;
  int framesLeft = 0;
};

FloatingRoom::FloatingRoom() = default;
FloatingRoom::~FloatingRoom() = default;

void FloatingRoom::Created() { instance = *this; }

void FloatingRoom::Destroyed() {
  if (instance.Pointer() == this) instance = nullptr;
}

void FloatingRoom::Started() { StartRoutine(ArrangeAfterEveryFrame()); }

Routine FloatingRoom::ArrangeAfterEveryFrame() {
  while (true) {
    co_await EndOfFrame();
    Arrange();
  }
}

namespace {

// What the floating things keep clear of this frame, as last surveyed.
Obstacles Survey(float unit, const BasePopup* dialog) {
  Obstacles found;
  const Rect screen{{0, 0}, Screen::Size()};
  ObstacleWalk walk(found, dialog, screen.Size().x * screen.Size().y);
  for (const Ref<ScreenCanvas>& canvas : Canvases::Get().OnScreen()) {
    walk.Walk(canvas->GetWidget(), 1, dialog ? Keep::Texts : Keep::TextsAndControls, false);
  }
  const std::vector<Rect> world = WorldToRead();
  found.view.insert(found.view.end(), world.begin(), world.end());
  found.viewTexts.insert(found.viewTexts.end(), world.begin(), world.end());
  if (dialog) {
    found.card.push_back(*PopupManager::Instance()->OpenDialogCard());
  } else if (!IsAtCounter()) {
    const Vec2 middle = screen.Center();
    found.view.push_back({middle - kMiddleHalf * unit, middle + kMiddleHalf * unit});
  }
  return found;
}

class Arrangement {
 public:
  Arrangement(float unit, const BasePopup* dialog, const Obstacles& found)
      : unit_(unit), screen_{{0, 0}, Screen::Size()}, dialog_(dialog), found_(found) {}

  void Stand(Floating& floating) { placed_.push_back(Footprint(floating, 0)); }

  void Place(Floating& floating) {
    RaiseOverDialog(floating);
    // Clear of the dialog's card; or over it, clear of its lines, controls and pictures; or of its
    // lines and controls; or of its lines alone. In each, on one line where it fits, else on two.
    const std::vector<std::vector<const std::vector<Rect>*>> passes = {
        {&placed_, &found_.view, &found_.card},
        {&placed_, &found_.view, &found_.cardParts, &found_.cardPictures},
        {&placed_, &found_.view, &found_.cardParts},
        {&placed_, &found_.viewTexts, &found_.cardTexts},
    };
    for (const auto& lists : passes) {
      if (floating.wrapped && floating.authoredWidth) {
        SetTextWidth(floating, *floating.authoredWidth);
      }
      if (TryToPlace(floating, lists)) return;
      if (floating.wrapped) {
        const float oneLine = floating.wrapped->GetWidget().Size().x;
        SetTextWidth(floating, floating.otherWidth > 0
                                   ? floating.otherWidth
                                   : std::max(kNarrowest, std::ceil(oneLine * kWrappedShare)));
        if (TryToPlace(floating, lists)) return;
      }
      if (!dialog_) break;
    }
    // Nowhere is clear: it keeps its own place rather than leave the screen.
    const Rect footprint = Footprint(floating, 0);
    MoveTo(floating, footprint, Target(floating));
    placed_.push_back(footprint);
  }

 private:
  bool TryToPlace(Floating& floating, const std::vector<const std::vector<Rect>*>& lists) {
    // With the whole of its rise: how far a notice rises is as it was authored.
    const Rect screen = Grown(screen_, Vec2(-kGap * unit_));
    const Rect footprint = Footprint(floating, floating.rise);
    const Vec2 target = Target(floating) + Vec2(0, floating.rise * unit_ / 2);
    const std::optional<Vec2> centre =
        NearestClearCentre(footprint.Size(), target, screen, kGap * unit_, lists);
    if (!centre) return false;
    MoveTo(floating, footprint, *centre);
    placed_.push_back(Shifted(footprint, *centre - footprint.Center()));
    return true;
  }

  // Where its body stands, at its full size and at its own place, with the room it rises into.
  Rect Footprint(Floating& floating, float rise) const {
    Widget& moved = *floating.Get<Widget>();
    moved.LayoutNow();
    Widget& body = *floating.body;
    Rect now = body.WorldRect();
    const float scale = body.Object().LocalScale().y;
    // While it springs open it is smaller than it will stand.
    if (scale > 0 && scale < 1) {
      const Vec2 half = now.Size() * (0.5f / scale);
      now = {now.Center() - half, now.Center() + half};
    }
    Vec2 away = (moved.AnchoredPosition() - floating.home) * unit_;
    if (&body != &moved) away += (body.AnchoredPosition() - floating.bodyRest) * unit_;
    Rect rest = Shifted(now, -away);
    rest.max.y += rise * unit_;
    return rest;
  }

  Vec2 Target(Floating& floating) const {
    const Vec2 own = Footprint(floating, 0).Center();
    return IsAtCounter() ? own + floating.atCounter * unit_ : own;
  }

  void MoveTo(Floating& floating, const Rect& footprint, Vec2 centre) const {
    Widget& moved = *floating.Get<Widget>();
    // The footprint is where it stands at its own place.
    const Vec2 place = floating.home + (centre - footprint.Center()) / unit_;
    if (glm::distance(place, moved.AnchoredPosition()) <= kSettled) return;
    moved.SetAnchoredPosition(place);
    moved.LayoutNow();
  }

  void SetTextWidth(Floating& floating, float width) const {
    Widget& text = floating.wrapped->GetWidget();
    if (text.GetSizing().max.x == width) return;
    text.EditSizing().max.x = width;
    floating.Get<Widget>()->LayoutNow();
  }

  // Over the backdrop of the open dialog, where it is read.
  void RaiseOverDialog(Floating& floating) const {
    if (!dialog_ || !floating.Get<BasePopup>()) return;
    SceneObject& object = floating.Object();
    if (object.Parent() == dialog_->Object().Parent() &&
        object.SiblingIndex() < dialog_->Object().SiblingIndex()) {
      object.MoveToLast();
    }
  }

  float unit_;
  Rect screen_;
  const BasePopup* dialog_;
  const Obstacles& found_;
  std::vector<Rect> placed_;
};

}  // namespace

void FloatingRoom::Arrange() {
  std::vector<Ref<Floating>> shown;
  bool anyToPlace = false;
  for (const Ref<Floating>& floating : Roster<Floating>::All()) {
    if (floating->Object().IsActive() && floating->body && floating->body->Object().IsActive() &&
        floating->body->Object().LocalScale().y > 0) {
      shown.push_back(floating);
      anyToPlace |= floating->kind != Floater::Lesson;
    }
  }
  // Most frames nothing floats but the lesson, which its lane places.
  if (!anyToPlace) return;
  // Surveying the screen and the world costs more than placing; what is in the way moves little
  // from frame to frame, except when a dialog opens or closes or the screen changes.
  const Ref<PopupManager> manager = PopupManager::Instance();
  const Ref<BasePopup> dialog = manager ? manager->OpenDialog() : nullptr;
  const Ref<ScreenCanvas> canvas = Object().GetInParents<ScreenCanvas>();
  const float unit = canvas ? canvas->ScaleFactor() : 1;
  if (!survey_ || survey_->framesLeft-- <= 0 || survey_->dialog != dialog.GetHandle() ||
      survey_->screen != Screen::Size()) {
    survey_ = std::make_unique<Surveyed>(Surveyed{
        Survey(unit, dialog.Pointer()), dialog.GetHandle(), Screen::Size(), kFramesPerSurvey});
  }
  Arrangement arrangement(unit, dialog.Pointer(), survey_->found);
  std::ranges::stable_sort(shown, {}, [](const Ref<Floating>& floating) { return floating->kind; });
  // What its own lane places stands first; the rest find room round it.
  for (const Ref<Floating>& floating : shown) {
    if (floating->kind == Floater::Lesson) arrangement.Stand(*floating);
  }
  for (const Ref<Floating>& floating : shown) {
    if (floating->kind != Floater::Lesson) arrangement.Place(*floating);
  }
}

}  // namespace dunholt
