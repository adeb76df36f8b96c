// What a player reads, on the screen and in the world, and what is drawn over it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/widget.h"

namespace dunholt::playtest {

// A text as it stands on the screen.
struct SeenText {
  Ref<Widget> widget;
  std::string path;
  std::string text;
  // Around its letters, in pixels from the bottom left, without what is clipped or off the screen.
  Rect rect;
  // The height of its letters, in pixels.
  float letter = 0;
  bool inWorld = false;
};

// The texts of the screen canvases, and those of the world that are drawn in view with nothing
// solid in front of them, in the order in which they are drawn.
std::vector<SeenText> SeenTexts();
// The first that contains this.
std::optional<SeenText> FindSeenText(std::string_view text);
// "; nearest: ..." among them.
std::string SuggestSeenText(std::string_view text);

// A text that a player must read, and what is drawn over it.
struct Covering {
  SeenText text;
  // The widget, or the object whose outline it is.
  Ref<SceneObject> by;
  bool byOutline = false;
  // A text of the HUD, dimmed by a dialog's backdrop, that the edge of the dialog's card cuts.
  bool byEdge = false;
  // The text runs past the edge of `by`, the button or card that it stands on: part of its letters
  // lie on it and part beside it.
  bool runsPast = false;
  // The text does not fit the room that it was given: as small as it may shrink, its lines still
  // spill out of its own rectangle (then `by` is the text itself), or out of `by`, the element that
  // holds it in its layout.
  bool outOfRoom = false;
  // A text of what floats over the view, a notice or a card, whose letters are drawn smaller than
  // a player can read.
  bool tooSmall = false;
  // Where that is so in another language than the one shown: its code.
  std::string language;

  std::string Describe() const;
};

// A text must be read when it is large enough to be read, and when no dialog dims it; one of the
// HUD that a dialog dims must not be cut through by the edge of its card, nor by a notice over the
// dialog. A text must not run past its own button or card either, nor out of the room that it was
// given. Intended layering is left out: a widget over its own parts, and one that is marked to lie
// over its neighbours. Only the texts within `root`, when it is given.
std::vector<Covering> FindCoverings(const SceneObject* root = nullptr);
// The texts that run past their own button or card, or out of the room that they were given, in
// any of the languages: the screen is laid out in each in turn, as a change of language shows it
// at once, and then in its own again. What the game writes anew only on a later frame, such as a
// lesson's words, is checked in the language in which it is shown.
std::vector<Covering> FindMisfitsInEveryLanguage(const SceneObject* root = nullptr);

// Whether the middle of the widget's visible part is drawn over by something else.
bool IsCovered(Widget& widget);
// Whether some of the object is drawn in view, not behind something solid and not under a widget.
bool IsInSight(SceneObject& object);
// Why its body is not all in view with nothing standing before it: a part out of the view, or a
// screen, tag or label in the world that is nearer and lies over it. Nothing when it is.
std::optional<std::string> WhyNotClear(SceneObject& object);

}  // namespace dunholt::playtest
