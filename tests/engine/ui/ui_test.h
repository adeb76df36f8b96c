// A world with a screen canvas of 1280 by 720 pixels, and a finger.
#pragma once

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/world_test.h"

namespace dunholt {

class UiTest : public WorldTest {
 protected:
  // The screen outlives a test, so its size is set before and after, whatever the test did to it.
  UiTest() { Screen::Resize(1280, 720); }
  ~UiTest() override { Screen::Resize(1280, 720); }

  // At an offset from the middle of its parent.
  static Widget& AddWidget(Component& parent, Vec2 size, Vec2 position = {0, 0}) {
    auto& widget = parent.Object().AddChild("widget").Add<Widget>();
    widget.SetSize(size);
    widget.SetAnchoredPosition(position);
    return widget;
  }

  template <class T>
  static T& Add(Component& parent, Vec2 size, Vec2 position = {0, 0}) {
    return AddWidget(parent, size, position).Object().Add<T>();
  }

  // Input waits in the feed until a step, so each helper runs one frame and a tap takes two.
  void Press(Vec2 point, int finger = 0) {
    InputFeed::Press(finger, point);
    Step();
  }
  void Move(Vec2 point, int finger = 0) {
    InputFeed::Move(finger, point);
    Step();
  }
  void Release(int finger = 0) {
    InputFeed::Release(finger);
    Step();
  }
  void Tap(Vec2 point) {
    Press(point);
    Release();
  }

  static constexpr Vec2 kMiddle{640, 360};
  // Made before the constructor's body, so the resize there reaches an existing canvas. It goes
  // with the world in TearDown and must not be used after that.
  ScreenCanvas& canvas = Scenes::Root().AddChild("canvas").Add<ScreenCanvas>();
};

inline testing::AssertionResult Covers(Widget& widget, Vec2 min, Vec2 max) {
  const Rect rect = widget.WorldRect();
  // The distances of both corners are added, so together they may be off by less than 0.05 pixels.
  if (glm::distance(rect.min, min) + glm::distance(rect.max, max) < 0.05f) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << fmt::format("it covers {}, {} to {}, {}", rect.min.x,
                                                    rect.min.y, rect.max.x, rect.max.y);
}

}  // namespace dunholt
