// Small effects to put on a widget: pulses, press feedback, changing colours and links.
#pragma once

#include <vector>

#include "engine/ui/pointer.h"

namespace dunholt {

class Text;
class TweenClip;

// Scales its object, in real time, whenever it is shown.
class ScaleFx final : public Component {
 public:
  // To and fro without end.
  bool loop = false;
  float duration = 1;
  float startScaleValue = 1;
  float endScaleValue = 1;

 private:
  void Shown() override;
  void Hidden() override { scaling_.Kill(); }

  Tween scaling_;
};

// Press feedback for the plain Button beside it.
class ScaleButton final : public WidgetPart, public PointerHandler {
 public:
  float targetScale = 0.9f;
  float duarationTime = 0.1f;
  Ease ease = Ease::InOutSine;
  // Stays small while it is held, instead of dipping once at a click.
  bool isHold = true;

 private:
  void Shown() override;
  void PointerPressed(const Pointer& pointer) override;
  void PointerReleased(const Pointer& pointer) override;
  void PointerClicked(const Pointer& pointer) override;
  bool IsButtonEnabled() const;
  void Rest();
};

// Opens the link of its text that is tapped.
class LinkOpener final : public WidgetPart, public PointerHandler {
 private:
  void PointerClicked(const Pointer& pointer) override;
};

class RainbowText final : public Component {
 public:
  // The one beside it when left empty.
  Ref<Text> text;
  float changeInterval = 0.5f;
  std::vector<Color> rainbowColors = {{1, 0, 0, 1}, {1, 0.5f, 0, 1}, {1, 0.9215686f, 0.0156863f, 1},
                                      {0, 1, 0, 1}, {0, 0, 1, 1},    {0.29f, 0, 0.51f, 1},
                                      {1, 0, 1, 1}};

 private:
  void Started() override;
  Routine Cycle();
};

// Turns its object about the vertical axis.
class Rotate final : public Component {
 private:
  void Started() override { angle_ = Object().Euler(); }
  void Frame() override;

  Vec3 angle_ = kZero;
};

// Switches a camera on and plays some clips, a second after it has started.
class ControlTweenAnim final : public Component {
 public:
  std::vector<Ref<TweenClip>> anims;
  Ref<SceneObject> cam;

 private:
  void Started() override;
};

}  // namespace dunholt
