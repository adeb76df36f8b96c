/*
 * Turns a name, path or text into widgets on the screen and a point where a finger can press them.
 * Matching comes first, then a test of what a press there would hit; when either fails, the same
 * name is looked up again to work out the reason. Each call asks the Ui afresh, so an answer is
 * good only until the screen changes.
 */
#include "playtest/widget_search.h"

#include "engine/ui/controls.h"
#include "playtest/name_pattern.h"

namespace dunholt::playtest {
namespace {

std::string WhyNotVisible(std::string_view name) {
  const NamePattern pattern(name);
  const std::vector<Ref<SceneObject>> objects = AllMatches(pattern);
  if (pattern.Ordinal() > 1) return fmt::format("the screen has too few widgets for \"{}\"", name);
  // Active matches are looked at before inactive ones, so a hidden namesake does not take the
  // place of the one that is merely out of view.
  for (const Ref<SceneObject>& object : objects) {
    if (object->IsActive() && object->Get<Widget>()) {
      return fmt::format("{} is off the screen, scrolled out of view or faded out", object->Path());
    }
  }
  for (const Ref<SceneObject>& object : objects) {
    if (object->Get<Widget>()) return WhyInactive(*object);
  }
  if (!objects.empty()) return fmt::format("{} is an object, not a widget", objects[0]->Path());

  std::vector<std::string> known;
  for (const Ui::VisibleWidget& visible : Ui::VisibleWidgets()) {
    known.push_back(visible.widget->Object().name);
    known.push_back(visible.text);
  }
  return fmt::format("no widget has the name or text \"{}\"{}", name, pattern.Suggest(known));
}

}  // namespace

std::vector<Ui::VisibleWidget> MatchWidgets(std::string_view name) {
  const NamePattern pattern(name);
  std::vector<Ui::VisibleWidget> matches, byText;
  for (Ui::VisibleWidget& visible : Ui::VisibleWidgets()) {
    if (pattern.Matches(visible.widget->Object())) {
      matches.push_back(std::move(visible));
    } else if (pattern.MatchesText(visible.widget->Object(), visible.text)) {
      byText.push_back(std::move(visible));
    }
  }
  // Joined before narrowing, so Narrow chooses from the name matches and the text matches as one
  // list.
  matches.insert(matches.end(), byText.begin(), byText.end());
  return pattern.Narrow(std::move(matches));
}

std::optional<WidgetTarget> Reach(Widget& widget) {
  const std::optional<Vec2> point = Ui::TapPoint(widget);
  const Ref<SceneObject> pressed = point ? Ui::PressTargetAt(*point) : nullptr;
  if (!pressed) return std::nullopt;
  // The control is that of the object pressed, not of `widget`, so a label whose press goes to a
  // greyed-out button does not respond either.
  const Ref<Control> control = pressed->Get<Control>();
  return WidgetTarget{widget, *point, !control || control->IsInteractable()};
}

std::optional<WidgetTarget> FindTarget(std::string_view name) {
  std::optional<WidgetTarget> greyedOut;
  for (const Ui::VisibleWidget& match : MatchWidgets(name)) {
    const std::optional<WidgetTarget> target = Reach(*match.widget);
    if (target && target->responds) return target;
    // A match out of reach leaves this empty, so a later one can still fill it.
    if (!greyedOut) greyedOut = target;
  }
  return greyedOut;
}

bool IsWidgetReady(std::string_view name) {
  return std::ranges::any_of(MatchWidgets(name), [](const Ui::VisibleWidget& match) {
    Widget& widget = *match.widget;
    // A plain text or picture takes no taps, so being visible is enough.
    if (!widget.GetInParents<Button>() && !widget.Get<PointerHandler>()) return true;
    const std::optional<WidgetTarget> target = Reach(widget);
    return target && target->responds;
  });
}

std::string WhyNotReady(std::string_view name) {
  const std::vector<Ui::VisibleWidget> matches = MatchWidgets(name);
  if (matches.empty()) return WhyNotVisible(name);
  // Meant for a name that is not ready: a target found here is taken to be greyed out.
  if (const std::optional<WidgetTarget> target = FindTarget(name)) {
    return fmt::format("{} is not interactable", target->widget->Object().Path());
  }
  const Ui::VisibleWidget& first = matches.front();
  const SceneObject& object = first.widget->Object();
  const Ref<Widget> hit = Ui::HitAt(first.rect.Center());
  // A hit on a child or a parent of the widget is not a covering.
  if (hit && !hit->Object().IsUnder(object) && !object.IsUnder(hit->Object())) {
    return fmt::format("{} is covered by {}", first.path, hit->Object().Path());
  }
  return fmt::format("{} takes no touches", first.path);
}

std::optional<Ui::VisibleWidget> FindText(std::string_view text) {
  for (const Ui::VisibleWidget& visible : Ui::VisibleWidgets()) {
    // The case must agree, and an empty text fits the first visible widget.
    if (visible.text.find(text) != std::string::npos) return visible;
  }
  return std::nullopt;
}

std::string SuggestText(std::string_view text) {
  std::vector<std::string> known;
  for (const Ui::VisibleWidget& visible : Ui::VisibleWidgets()) known.push_back(visible.text);
  return NamePattern(text).Suggest(std::move(known));
}

}  // namespace dunholt::playtest
