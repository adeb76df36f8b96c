// The room over the view: where the notices and cards that float over the game stand. One
// arrangement places all of them after every frame, in the order of `Floater`: each stands as near
// its own place as it can without lying over one placed before it, over a text or control of the
// HUD, or over a text of an open dialog's card. Where room runs short it stands farther off, or its
// text takes two lines; it is never hidden, faded or made smaller for another.
#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"

namespace dunholt {

class Text;
class Widget;

// In the order in which they are given their places: each gives way to those before it.
enum class Floater {
  // Which saves fail, over every dialog.
  SaveBand,
  // The tutorial's lesson, which its lane places.
  Lesson,
  CarriedBox,
  Hint,
  Toast,
  FastNotice,
  AimedBox,
  AimedRod,
};

// On the object that the arrangement moves. Where it stands when nothing is in its way is where it
// was laid out.
class Floating final : public Component {
 public:
  Floater kind = Floater::Toast;
  // What is seen of it, measured at its full size; its own rest is where it was laid out, and it
  // may rise from there by `rise` units, as a notice does while it fades.
  Ref<Widget> body;
  float rise = 0;
  // The text that may take another width where room runs short: `otherWidth` units, on fewer
  // lines; or, where that is 0, about half its line, on two.
  Ref<Text> wrapped;
  float otherWidth = 0;
  // Moved by this many units from its own place while the player serves at a counter, where the
  // middle of the view shows the customer and the till.
  Vec2 atCounter{0, 0};

  // Kept by the room: where it and its body were laid out, and how wide its text may be on one
  // line.
  Vec2 home{0, 0};
  Vec2 bodyRest{0, 0};
  std::optional<float> authoredWidth;

 private:
  void Created() override;
  void Destroyed() override;
  void Started() override;
};

// On the popups' layer of every screen.
class FloatingRoom final : public Component {
 public:
  FloatingRoom();
  ~FloatingRoom() override;

  static Ref<FloatingRoom> Instance() { return instance; }

  // Places everything now, as after the frame: for a notice that must know its room at once.
  void Arrange();

 private:
  void Created() override;
  void Destroyed() override;
  void Started() override;
  Routine ArrangeAfterEveryFrame();

  // What was in the way when the screen was last surveyed, for that many frames more.
  struct Surveyed;
  static constexpr int kFramesPerSurvey = 6;

  static inline Ref<FloatingRoom> instance;
  std::unique_ptr<Surveyed> survey_;
};

}  // namespace dunholt
