// Content that is larger than its window, and long lists that build only the rows in view.
#pragma once

#include <vector>

#include "engine/ui/pointer.h"

namespace dunholt {

// Its own widget is the viewport, and clips. It coasts and springs back in real time.
class ScrollView : public WidgetPart, public PointerHandler {
 public:
  // A child, anchored by its top left corner.
  Ref<Widget> content;
  bool horizontal = false;
  bool vertical = true;
  // The colour of the thin bar that tells there is more; clear for none.
  Color barColor = kClear;
  // Raised with the normalised position whenever the content moves.
  Event<Vec2> onValueChanged;

  Widget& Viewport() const { return GetWidget(); }
  // x runs from 0 at the left to 1 at the right, y from 0 at the bottom to 1 at the top.
  Vec2 NormalizedPosition();
  void SetHorizontalNormalizedPosition(float x);
  void SetVerticalNormalizedPosition(float y);
  // Moves just far enough to show all of a widget of the content.
  void ScrollIntoView(Widget& item);
  void StopMovement() { velocity_ = {0, 0}; }
  bool IsMoving() const { return dragging_ || coasting_.IsRunning(); }

 protected:
  // How far the content is scrolled to the right and down, in units.
  Vec2 Offset() const;
  void SetOffset(Vec2 offset);
  virtual void Scrolled() {}

  void Hidden() override;
  void Arranged() override;
  float ContentWidth() override;
  float ContentHeight(float width) override;

 private:
  void Restyle(PaintStyle& style) override;
  void Paint(Brush& brush) override;
  bool HasContent() const override { return true; }
  void PointerEntered(const Pointer&) override { StopMovement(); }
  void WheelTurned(float notches) override;
  bool TakesDrags() const override { return true; }
  void DragBegan(const Pointer& pointer) override;
  void Dragged(const Pointer& pointer) override;
  void DragEnded(const Pointer& pointer) override;

  Vec2 Axes() const { return Vec2(horizontal, vertical); }
  Vec2 Range() const;
  Vec2 InUnits(Vec2 screenDelta) const;
  Vec2 Clamped(Vec2 offset) const;
  void JumpTo(Vec2 offset);
  Routine Coast();

  Vec2 velocity_{0, 0};
  double lastDragTime_ = 0;
  Vec2 dragOffset_{0, 0};
  RoutineHandle coasting_;
  bool dragging_ = false;
};

// A second base for the component that knows a recycling list's items.
class ListSource {
 public:
  virtual int GetItemCount() = 0;
  // `cell` may have shown any other item before.
  virtual void SetCell(SceneObject& cell, int index) = 0;

 protected:
  ~ListSource() = default;
};

// Reloads by itself in the frame in which it is shown, after all Shown hooks.
class RecyclingList final : public ScrollView {
 public:
  Ref<ListSource> dataSource;
  // Builds one cell on an empty object.
  SceneObject::Builder buildCell;
  // A length of 0 across the scrolling direction shares the viewport among the lanes.
  Vec2 cellSize{0, 100};
  // Columns of a vertical list or rows of a horizontal one; 0 for as many as there is room for.
  int lanes = 1;
  float gap = 0;
  float paddingX = 0;
  float paddingY = 0;

  template <class Source>
  void SetDataSource(Source& source) {
    dataSource = Ref<ListSource>(&source, source.GetHandle());
  }
  // Asks the source for everything again, and goes back to the start.
  void ReloadData();
  // The same, staying where it is.
  void Refresh();
  // Brings an item to the start of the viewport, as far as the list can scroll.
  void ScrollToItem(int index);
  // Empty while the item is out of view.
  Ref<SceneObject> CellOf(int index) const;

 private:
  struct Cell {
    Ref<Widget> widget;
    int index = -1;
  };
  struct Metrics;

  void Shown() override;
  void Arranged() override;
  void Scrolled() override { FillViewport(); }

  float ContentWidth() override;
  float ContentHeight(float width) override;

  float PreferredAcross() const;
  Metrics Measure() const;
  void FillViewport();
  void ShowItem(int index, const Metrics& metrics);
  Cell& FreeCell();

  std::vector<Cell> cells_;
  int count_ = 0;
  Vec2 filledSize_{0, 0};
  bool reloadPending_ = false;
  bool filling_ = false;
};

}  // namespace dunholt
