// Components that place or size widgets once their texts are known, for widgets that are placed by
// hand; rows and columns need none of them. And the scaling of a canvas by the screen's shape.
#pragma once

#include "engine/scene/component.h"

namespace dunholt {

class Widget;

// Places two widgets side by side when it is shown, and again after a change of language.
class PairPlacer : public Component {
 public:
  Ref<Widget> rectTransform;
  Ref<Widget> rectTransform1;
  // The gap between them.
  float offset = 0;

  // At once.
  void Test() { Place(); }

 protected:
  // In game seconds; with 0 it waits for the end of the frame.
  explicit PairPlacer(float languageDelay) : languageDelay_(languageDelay) {}

  virtual void Place() = 0;
  Routine PlaceAtEndOfFrame();

 private:
  void Shown() override;
  Routine PlaceForNewLanguage();

  float languageDelay_;
};

// Centres the pair in its parent.
class CenterCaculate final : public PairPlacer {
 public:
  CenterCaculate() : PairPlacer(0) {}

  void CenterCacu() { Place(); }

 private:
  void Place() override;
};

// Starts the pair at its parent's left.
class AlignLeftCaculator final : public PairPlacer {
 public:
  AlignLeftCaculator() : PairPlacer(0.2f) {}

  float leftPadding = 0;

 private:
  void Place() override;
};

// Moves a label's pivot, so that the label and its neighbour are centred on the label's position.
class CaculatorCenterUI final : public PairPlacer {
 public:
  CaculatorCenterUI() : PairPlacer(0.1f) {}

  void CenterText() { StartRoutine(UpdateText()); }
  // The same, for the caller to run.
  Routine UpdateText() { return PlaceAtEndOfFrame(); }

 private:
  void Place() override;
};

// Makes a background wider than a text by `offsetX`.
class UIBackgroundFitText final : public Component {
 public:
  float offsetX = 0;
  Ref<Widget> bg;
  Ref<Widget> text;

 private:
  void Shown() override;
};

// Lays its widget out as soon as it is shown.
class GroupLayoutUpdate final : public Component {
 public:
  void UpdateLayout();

 private:
  void Shown() override { UpdateLayout(); }
};

// Gives its padding to the recycling list beside it.
class CustomPaddingScrollView final : public Component {
 public:
  float paddingX = 0;
  float paddingY = 0;

 private:
  void Created() override;
};

// 0 when a canvas should match the width of a screen of this size, and 1 when its height.
float CanvasMatchFor(Vec2 screen, bool isLandscape);

// Scales the screen canvas beside it, and tells the game whether it runs on a tablet.
class FixCanvasScaler final : public Component {
 public:
  bool isLandscape = true;

 private:
  void Started() override;
  void Fit();
};

// Scales the screen canvas beside it, once, for a landscape screen.
class DeviceCheck final : public Component {
 private:
  void Created() override;
};

}  // namespace dunholt
