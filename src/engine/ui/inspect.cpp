/*
 * Walks the widget trees of the screen canvases to tell what is in sight, where a finger could
 * work it, and which texts and images are faulty. Paint styles are folded from the top of a tree
 * downwards, so the clipping and fading of a parent count for its children. Layout is brought up
 * to date before rectangles are read for listing and tapping, and candidate points go through the
 * same hit test that real touches use.
 */
#include "engine/ui/inspect.h"

#include <fmt/core.h>

#include "engine/platform/screen.h"
#include "engine/text/text_layout.h"
#include "engine/ui/brush.h"
#include "engine/ui/canvases.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace dunholt::Ui {
namespace {

// Alpha below which a widget counts as unseen, along with everything inside it. A Text's own alpha
// is held to the same limit.
constexpr float kFaintest = 0.05f;

Rect ScreenRect() { return {{0, 0}, Screen::Size()}; }

// Recurses to the topmost widget first and applies each Within on the way back, which gives the
// same style that List builds on its way down.
PaintStyle StyleOf(Widget& widget) {
  const Ref<Widget> parent = widget.ParentWidget();
  return (parent ? StyleOf(*parent) : PaintStyle()).Within(widget, widget.Object().WorldMatrix());
}

Rect SeenPart(Widget& widget, const PaintStyle& style) {
  return Intersection(widget.WorldRect(), Intersection(style.clip, ScreenRect()));
}

bool HasArea(const Rect& rect) { return rect.Size().x > 0 && rect.Size().y > 0; }

bool IsTappable(Widget& widget) {
  const Ref<PointerHandler> handler = widget.Get<PointerHandler>();
  const Ref<Control> control = widget.Get<Control>();
  if (!handler || (control && !(control->IsShown() && control->IsInteractable()))) return false;
  return TapPoint(widget).has_value();
}

void List(Widget& widget, const PaintStyle& inherited, std::vector<VisibleWidget>& list) {
  const PaintStyle style = inherited.Within(widget, widget.Object().WorldMatrix());
  if (style.tint.a < kFaintest) return;
  // A widget with no visible area is left out, but its children are still visited, as they may lie
  // outside its rectangle.
  if (const Rect rect = SeenPart(widget, style); HasArea(rect)) {
    std::string words;
    if (const Ref<Text> text = widget.Get<Text>();
        text && text->IsShown() && text->Alpha() >= kFaintest) {
      words = AsSeen(text->Style().readTags ? WithoutTags(text->GetText()) : text->GetText());
    }
    list.push_back({widget, widget.Object().Path(), words, rect, IsTappable(widget)});
  }
  for (const Ref<Widget>& child : widget.ChildWidgets()) {
    if (child && child->IsSwitchedOn()) List(*child, style, list);
  }
}

// Whether a finger at the point works the widget: itself, a part of it, or the control around it.
bool Reaches(Vec2 point, Widget& widget) {
  const Ref<Widget> hit = HitAt(point);
  if (!hit) return false;
  // A caption has no handlers of its own, so hitting the button that holds it counts.
  if (!widget.Get<PointerHandler>() && widget.Object().IsUnder(hit->Object())) return true;
  if (!hit->Object().IsUnder(widget.Object())) return false;
  // The hit may belong to a button inside the widget. That button would then get the press, so a
  // widget with handlers of its own is not reached there.
  const Ref<SceneObject> target = PressTargetAt(point);
  return !widget.Get<PointerHandler>() || !target || widget.Object().IsUnder(*target);
}

bool LeavesScreen(Text& text) {
  Widget& widget = text.GetWidget();
  if (text.GetText().empty() || !widget.GetCanvas().As<ScreenCanvas>()) return false;
  // What is clipped is meant to be scrolled to.
  if (StyleOf(widget).clip != PaintStyle().clip) return false;
  const Rect rect = widget.WorldRect();
  // Up to one pixel of difference is put down to rounding. A text that sticks out by 3 is
  // reported.
  return glm::distance(Intersection(rect, ScreenRect()).Size(), rect.Size()) > 1;
}

void CheckText(Text& text, std::vector<std::string>& faults) {
  const auto report = [&](std::string_view what) {
    faults.push_back(fmt::format("{}: \"{}\" {}", text.Object().Path(), text.GetText(), what));
  };
  if (text.Overflows()) report("does not fit");
  if (LeavesScreen(text)) report("leaves the screen");
  if (!text.MissingCharacters().empty()) report("has no glyph for " + text.MissingCharacters());
}

}  // namespace

std::string AsSeen(std::string text) {
  static constexpr std::string_view kNoBreakSpace = "\u00a0";
  for (std::size_t at; (at = text.find(kNoBreakSpace)) != std::string::npos;) {
    text.replace(at, kNoBreakSpace.size(), " ");
  }
  return text;
}

std::vector<VisibleWidget> VisibleWidgets() {
  std::vector<VisibleWidget> list;
  for (const Ref<ScreenCanvas>& canvas : Canvases::Get().OnScreen()) {
    canvas->GetWidget().LayoutNow();
    List(canvas->GetWidget(), {}, list);
  }
  return list;
}

std::optional<Vec2> TapPoint(Widget& widget) {
  if (!widget.IsShown() || !widget.GetCanvas().As<ScreenCanvas>()) return {};
  widget.LayoutNow();
  const Rect rect = SeenPart(widget, StyleOf(widget));
  if (!HasArea(rect)) return {};
  // Tries 25 points, the centre first, so a partly covered widget can still be found. A rect at
  // (100, 200) of 80 by 40 starts with (140, 220). A free patch that lies between the points goes
  // unnoticed.
  for (const float y : {0.5f, 0.25f, 0.75f, 0.04f, 0.96f}) {
    for (const float x : {0.5f, 0.25f, 0.75f, 0.04f, 0.96f}) {
      const Vec2 point = rect.min + rect.Size() * Vec2(x, y);
      if (Reaches(point, widget)) return point;
    }
  }
  return {};
}

std::vector<std::string> FindFaults(SceneObject& root) {
  std::vector<std::string> faults;
  for (const Ref<Text>& text : root.GetAllInChildren<Text>()) CheckText(*text, faults);
  for (const Ref<Image>& image : root.GetAllInChildren<Image>()) {
    const Sprite& sprite = image->GetSprite();
    // An image without a sprite is no fault, only one whose sprite does not exist.
    if (!sprite || sprite.Exists()) continue;
    faults.push_back(fmt::format("{}: no sprite {}", image->Object().Path(), sprite.Path()));
  }
  return faults;
}

}  // namespace dunholt::Ui
