// What a person would see on the screen canvases, for scripted play and tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/widget.h"

namespace dunholt::Ui {

struct VisibleWidget {
  Ref<Widget> widget;
  std::string path;
  // Of the widget's own Text, without tags, and with a no-break space as the space it looks like.
  std::string text;
  // The part that is neither clipped nor off the screen, in pixels.
  Rect rect;
  // It has pointer handlers, is interactable, and a finger can reach it.
  bool tappable = false;
};

// As a reader sees a text: a no-break space is a space.
std::string AsSeen(std::string text);
// In drawing order, without what is faded out. What a popup covers is listed but not tappable.
std::vector<VisibleWidget> VisibleWidgets();
// A point at which a finger reaches this widget, or the control that it is part of (such as a
// button's caption). None when it is hidden, covered, clipped or off the screen.
std::optional<Vec2> TapPoint(Widget& widget);

// One line for each fault among the active widgets under `root`: text that overflows, leaves the
// screen or lacks glyphs, and sprites that do not exist.
std::vector<std::string> FindFaults(SceneObject& root);

}  // namespace dunholt::Ui
