// The rectangle of an object on a canvas, and the base of everything that lives in one.
//
// Units are the canvas's, y is up. A widget's local position is its pivot, so the ordinary
// transform and its tweens move, turn and scale it. Every object from a canvas down to a widget
// needs a Widget of its own; images, texts and controls add theirs.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace dunholt {

class Brush;
class Canvas;
class WidgetPart;
struct PaintStyle;

// Points of a rectangle, for anchors, pivots and alignment.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  static constexpr Insets All(float x, float y) { return {x, y, x, y}; }
  Vec2 Size() const { return {left + right, top + bottom}; }
};

// How a widget's size is found.
struct Sizing {
  // Follow the content (a text, or the children of a layout) instead of the size that was set.
  bool fitWidth = false;
  bool fitHeight = false;
  Vec2 min{0, 0};
  Vec2 max{1e6f, 1e6f};
  // The share of a row's or column's spare room that it takes, unless that length was set.
  float grow = 0;
  // Take the whole width of a column or a stack, and the whole height of a row or a stack.
  bool fillWidth = false;
  bool fillHeight = false;
  // Placed by its anchors although its parent has a layout.
  bool ignoreLayout = false;
};

class Widget final : public Component {
 public:
  Widget();

  // Touches stop here. A widget with a pointer handler, such as a button, stops them anyway.
  bool blocksTouches = false;
  // It lies by design over what else its parent holds, as a badge lies on an icon, and over the
  // world behind the screen, as a card beside a close-up does: what it covers there is not hidden
  // from the reader.
  bool liesOver = false;

  // Anchors are points of the parent's rectangle. Where they lie apart, the widget stretches.
  Vec2 AnchorMin() const { return anchorMin_; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchor(Vec2 point) { SetAnchors(point, point); }
  // Covers the parent but for the margins.
  void Stretch(Insets margins = {});
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  // From the anchor to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  // Reading a size or a rectangle first brings the layout up to date.
  Vec2 Size();
  float Width() { return Size().x; }
  float Height() { return Size().y; }
  // These end fitting and filling on their axes. On a stretched axis the length adds to the
  // anchors' span.
  void SetSize(Vec2 size);
  void SetWidth(float width);
  void SetHeight(float height);
  const Sizing& GetSizing() const { return sizing_; }
  Sizing& EditSizing();

  // Around the pivot.
  Rect LocalRect();
  // On a screen canvas the world's units are the screen's pixels.
  Rect WorldRect();
  // Layout otherwise happens once a frame, and only where something changed.
  void LayoutNow();
  Ref<Canvas> GetCanvas();

  // For layouts, painting and hit tests.

  void InvalidateLayout();
  void InvalidatePaint();
  float PreferredWidth();
  float PreferredHeight(float width);
  // Gives the widget its rectangle, in its parent's space.
  void Place(const Rect& rect);
  // The rectangle as last laid out.
  Rect PlacedRect() const { return {-pivot_ * size_, (1.f - pivot_) * size_}; }
  // Both also list what is switched off.
  const std::vector<Ref<Widget>>& ChildWidgets();
  const std::vector<Ref<WidgetPart>>& Parts();
  Ref<Widget> ParentWidget();
  bool IsSwitchedOn() const { return Object().IsActiveSelf(); }

 private:
  friend class WidgetPart;

  void Shown() override;
  void Hidden() override;
  void Moved() override { InvalidatePaint(); }
  void Rearranged() override;

  Widget& Top();
  void Settle();
  void Resize(Vec2 size);
  void PlaceByAnchors(const Rect& parent);
  Vec2 OwnSize(Vec2 span);
  WidgetPart* Content();

  Vec2 anchorMin_ = anchor::kCenter;
  Vec2 anchorMax_ = anchor::kCenter;
  Vec2 pivot_ = anchor::kCenter;
  Vec2 wantedSize_{100, 100};
  Sizing sizing_;

  Vec2 size_{100, 100};
  Vec2 anchorPoint_{0, 0};  // in the parent's space, as last laid out
  float measuredWidth_ = -1;
  float measuredHeight_ = -1;
  float measuredHeightAt_ = -1;

  Ref<Canvas> canvas_;  // on this very object
  Ref<Widget> parent_;
  Ref<Widget> placedIn_;
  std::vector<Ref<Widget>> children_;
  std::vector<Ref<WidgetPart>> parts_;
  std::size_t componentsSeen_ = 0;
  bool childrenKnown_ = false;
  bool layoutDirty_ = true;
};

// A component that draws in, measures or restyles its object's rectangle.
class WidgetPart : public Component {
 public:
  Widget& GetWidget() const;

  // Changes how this widget and everything in it is drawn and touched.
  virtual void Restyle(PaintStyle& /*style*/) {}
  virtual void Paint(Brush& /*brush*/) {}

  // For parts that have a size of their own.
  virtual bool HasContent() const { return false; }
  virtual float ContentWidth() { return 0; }
  virtual float ContentHeight(float /*width*/) { return 0; }
  // Places the children; false leaves them to their anchors.
  virtual bool Arrange() { return false; }
  // After the widget and its children have their places.
  virtual void Arranged() {}

 protected:
  // Overriders of these two call them.
  void Shown() override;
  void Hidden() override;

  template <class T>
  void SetAndRepaint(T& field, const T& value) {
    if (field == value) return;
    field = value;
    GetWidget().InvalidatePaint();
  }

 private:
  mutable Widget* widget_ = nullptr;
};

// Fades a widget with everything in it, and switches its controls together.
class CanvasGroup final : public WidgetPart {
 public:
  bool interactable = true;
  // When false, touches pass through the whole group.
  bool blocksTouches = true;

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { SetAndRepaint(alpha_, Clamp01(alpha)); }

 private:
  void Restyle(PaintStyle& style) override;

  float alpha_ = 1;
};

// Nothing in this widget is drawn or touched outside its rectangle.
class ClipArea final : public WidgetPart {
 private:
  void Restyle(PaintStyle& style) override;
};

namespace tween {
// Their target is the widget's object, like that of the other transform tweens.
Tween MoveAnchored(Widget& widget, Vec2 to, float duration);
Tween MoveAnchoredAxis(Widget& widget, int axis, float to, float duration);
Tween Resize(Widget& widget, Vec2 to, float duration);
}  // namespace tween

}  // namespace dunholt
