// Finds widgets on the screen by name, path or text, and explains why one is out of reach.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/inspect.h"

namespace dunholt::playtest {

// A widget that a finger can reach, and where.
struct WidgetTarget {
  Ref<Widget> widget;
  Vec2 point{0, 0};
  // False for a control that is greyed out.
  bool responds = true;
};

// The visible widgets of that NamePattern; those that match by name come before those by text.
std::vector<Ui::VisibleWidget> MatchWidgets(std::string_view name);
std::optional<WidgetTarget> Reach(Widget& widget);
// The first match that responds, or else the first that can be reached at all.
std::optional<WidgetTarget> FindTarget(std::string_view name);
// Whether it is on the screen and, if it is a control or part of one, ready for a tap.
bool IsWidgetReady(std::string_view name);
// Hidden, covered by what, off the screen, or unknown with the nearest names.
std::string WhyNotReady(std::string_view name);

// The first visible widget whose text contains this.
std::optional<Ui::VisibleWidget> FindText(std::string_view text);
// "; nearest: ..." among the texts on the screen.
std::string SuggestText(std::string_view text);

}  // namespace dunholt::playtest
