/*
 * Moves a content widget inside a viewport by drag, wheel or call, and, for long lists, fills the
 * viewport with a small set of reused cells. Offsets count from the start of the content,
 * rightwards and downwards, and every change goes through SetOffset. Jumps are clamped, while a
 * drag may pull past the ends and a coroutine then coasts and springs back. The list works out
 * which items are in sight, hands free cells to the missing ones and asks its source to fill them.
 * Work that depends on final sizes is put off until after layout.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/brush.h"
#include "engine/ui/canvases.h"

namespace dunholt {
namespace {

// What a view asks for along the direction in which it scrolls.
constexpr float kPreferredLength = 320;
// Rates of decay, per second.
constexpr float kFriction = 2.6f;
// Replaces the friction while the content is beyond its ends.
constexpr float kBraking = 30;
// How fast the distance beyond an end is taken back.
constexpr float kSpring = 12;
// Units a second.
constexpr float kRestingSpeed = 8;
// A finger that rested this long before it lifted throws nothing.
constexpr double kRestSeconds = 0.1;
// Beyond its ends the content follows only this share of a drag.
constexpr float kOverscroll = 0.35f;
constexpr float kWheelStep = 90;
constexpr float kBarWidth = 6;
constexpr float kShortestBar = 36;

}  // namespace

// The content moves against the offset: scrolled down by 200, it stands 200 higher.
Vec2 ScrollView::Offset() const { return content->AnchoredPosition() * Vec2(-1, 1) * Axes(); }

void ScrollView::SetOffset(Vec2 offset) {
  // Stops here when nothing changes, so a listener that sets the same offset again starts no
  // endless round.
  if (offset == Offset()) return;
  // The axis that does not scroll keeps the position it has.
  content->SetAnchoredPosition(content->AnchoredPosition() * (1.f - Axes()) +
                               offset * Vec2(-1, 1) * Axes());
  Scrolled();
  if (onValueChanged.HasListeners()) onValueChanged.Raise(NormalizedPosition());
}

Vec2 ScrollView::Range() const {
  return glm::max(content->Size() - Viewport().Size(), Vec2(0)) * Axes();
}

Vec2 ScrollView::Clamped(Vec2 offset) const { return glm::clamp(offset, Vec2(0), Range()); }

Vec2 ScrollView::NormalizedPosition() {
  // The lower bound avoids a division by zero when all of the content fits. The share is then 0,
  // which reads as the left and the top.
  const Vec2 share = Offset() / glm::max(Range(), Vec2(1e-3f));
  return {Clamp01(share.x), 1 - Clamp01(share.y)};
}

void ScrollView::SetHorizontalNormalizedPosition(float x) { JumpTo({x * Range().x, Offset().y}); }

// Vertically 1 is the top and 0 the bottom. With a range of 600, 0.25 gives an offset of 450.
void ScrollView::SetVerticalNormalizedPosition(float y) {
  JumpTo({Offset().x, (1 - y) * Range().y});
}

void ScrollView::ScrollIntoView(Widget& item) {
  // From local positions, which hold also while the popup around the view is scaled to nothing.
  Rect rect = item.LocalRect();
  for (Ref<Widget> each = item; each && each != Ref(Viewport()); each = each->ParentWidget()) {
    const Vec2 position(each->Object().LocalPosition());
    rect = {rect.min + position, rect.max + position};
  }
  const Rect window = Viewport().PlacedRect();
  // Only a side that sticks out adds to this, so an item already in view causes no movement. For
  // an item larger than the window both sides may count and partly cancel out.
  const Vec2 outside =
      glm::max(rect.max - window.max, Vec2(0)) + glm::min(rect.min - window.min, Vec2(0));
  // An item 30 below the window has -30 here, which raises the offset by 30.
  JumpTo(Offset() + outside * Vec2(1, -1));
}

void ScrollView::JumpTo(Vec2 offset) {
  // The sum is NaN if either part is, so one test covers both axes.
  if (std::isnan(offset.x + offset.y)) offset = {0, 0};
  StopMovement();
  coasting_.Stop();
  SetOffset(Clamped(offset));
}

void ScrollView::Hidden() {
  dragging_ = false;
  StopMovement();
  WidgetPart::Hidden();
}

// The content may have shrunk under the window.
void ScrollView::Arranged() {
  if (!content || IsMoving() || Clamped(Offset()) == Offset()) return;
  // Put off because this runs during layout, and jumping moves the content again.
  Canvases::Get().AfterLayout(*this, [this] { JumpTo(Offset()); });
}

float ScrollView::ContentWidth() {
  // Along its scrolling direction the view asks for a fixed length, as the content may be of any
  // length. Across it, the view asks for what the content prefers.
  return horizontal || !content ? kPreferredLength : content->PreferredWidth();
}

float ScrollView::ContentHeight(float) {
  return vertical || !content ? kPreferredLength
                              : content->PreferredHeight(content->PreferredWidth());
}

void ScrollView::Restyle(PaintStyle& style) { style.clipsHere = true; }

void ScrollView::Paint(Brush& brush) {
  if (!content || barColor.a <= 0) return;
  const int axis = vertical ? 1 : 0;
  const Rect window = Viewport().PlacedRect();
  const float visible = window.Size()[axis];
  const float whole = content->PlacedRect().Size()[axis];
  // Also keeps the division below away from zero.
  if (whole <= visible + 1) return;
  // With 400 of 1600 visible, the bar is 100 long and travels 300. Scrolled to 600 of the possible
  // 1200, it starts at 150.
  const float length = std::max(kShortestBar, visible * visible / whole);
  const float start = (visible - length) * Clamp01(Offset()[axis] / (whole - visible));
  const Vec2 size = vertical ? Vec2(kBarWidth, length) : Vec2(length, kBarWidth);
  const Vec2 min = vertical ? window.max - size - Vec2(0, start) : window.min + Vec2(start, 0);
  brush.DrawBox({{min, min + size}, kBarWidth, kBarWidth, barColor});
}

// Turns screen pixels into the content's units, with signs such that a finger moving up or left
// raises the offset.
Vec2 ScrollView::InUnits(Vec2 screenDelta) const {
  return screenDelta / glm::max(Vec2(Object().WorldScale()), Vec2(1e-3f)) * Vec2(-1, 1) * Axes();
}

void ScrollView::WheelTurned(float notches) { JumpTo(Offset() - Axes() * notches * kWheelStep); }

void ScrollView::DragBegan(const Pointer&) {
  coasting_.Stop();
  dragging_ = true;
  dragOffset_ = Offset();
}

void ScrollView::Dragged(const Pointer& pointer) {
  const Vec2 step = InUnits(pointer.delta);
  // Sums the finger's full way apart from the shown offset. Reading it back from Offset() would
  // apply the resistance anew on each move. A finger 100 past the end shows the content 35 past
  // it.
  dragOffset_ += step;
  // Averages with the speed so far, so one uneven frame does not decide the throw.
  velocity_ = glm::mix(velocity_, step / std::max(Time::RealDelta(), 1e-3f), 0.5f);
  lastDragTime_ = Time::RealNow();
  SetOffset(glm::mix(Clamped(dragOffset_), dragOffset_, kOverscroll));
}

void ScrollView::DragEnded(const Pointer&) {
  dragging_ = false;
  // A resting finger sends no Dragged, so the velocity still holds its last movement and has to be
  // dropped here.
  if (Time::RealNow() - lastDragTime_ > kRestSeconds) StopMovement();
  // Two coasting routines at once would both move the content.
  coasting_.Stop();
  coasting_ = StartRoutine(Coast());
}

Routine ScrollView::Coast() {
  while (glm::length(velocity_) > kRestingSpeed ||
         glm::distance(Offset(), Clamped(Offset())) > 0.5f) {
    co_await NextFrame();
    const float seconds = Time::RealDelta();
    const Vec2 offset = Offset() + velocity_ * seconds;
    const Vec2 beyond = offset - Clamped(offset);
    // Exponential decay gives the same path at any frame rate. Within the ends about 7% of the
    // speed is left after a second.
    velocity_ *= std::exp(-(beyond == Vec2(0) ? kFriction : kBraking) * seconds);
    // At 60 frames a second, each frame takes back about 18% of the distance beyond the end.
    SetOffset(offset - beyond * (1 - std::exp(-kSpring * seconds)));
  }
  StopMovement();
  // Closes the last half unit at which the loop gives up.
  SetOffset(Clamped(Offset()));
}

// Lengths along and across the scrolling direction.
struct RecyclingList::Metrics {
  int along;
  int lanes;
  Vec2 cell;
  Vec2 padding;
  float pitch;
};

RecyclingList::Metrics RecyclingList::Measure() const {
  const int along = vertical ? 1 : 0, across = 1 - along;
  Metrics metrics{
      along, lanes, cellSize, {paddingX, paddingY}, std::max(1.f, cellSize[along] + gap)};
  // Includes one extra gap, so that each lane can be counted as a cell plus a gap.
  const float room = Viewport().Size()[across] - 2 * metrics.padding[across] + gap;
  if (lanes <= 0) {
    metrics.lanes = std::max(1, static_cast<int>(room / std::max(1.f, cellSize[across] + gap)));
  }
  // With lanes to be counted, the cell size is only a minimum. A viewport of 330 with padding 10,
  // gap 10 and cells of 100 has a room of 320, which gives 2 lanes, and the cells widen to 150.
  if (cellSize[across] <= 0 || lanes <= 0) metrics.cell[across] = room / metrics.lanes - gap;
  // Centres lanes of fixed number and size. In the same room, 2 lanes of 100 raise the padding
  // from 10 to 60. Stretched cells leave nothing to share out.
  metrics.padding[across] += (room - metrics.lanes * (metrics.cell[across] + gap)) / 2;
  return metrics;
}

float RecyclingList::PreferredAcross() const {
  const float cell = vertical ? cellSize.x : cellSize.y;
  if (cell <= 0 || lanes <= 0) return kPreferredLength;
  return lanes * (cell + gap) - gap + 2 * (vertical ? paddingX : paddingY);
}

float RecyclingList::ContentWidth() { return vertical ? PreferredAcross() : kPreferredLength; }

float RecyclingList::ContentHeight(float) {
  return vertical ? kPreferredLength : PreferredAcross();
}

void RecyclingList::Shown() {
  ScrollView::Shown();
  reloadPending_ = true;
  Canvases::Get().AfterLayout(*this, [this] {
    // A Refresh in the meantime clears the flag, so the list is not loaded again and thrown back
    // to its start.
    if (reloadPending_ && IsShown()) ReloadData();
  });
}

void RecyclingList::Arranged() {
  ScrollView::Arranged();
  if (filledSize_ == Viewport().PlacedRect().Size()) return;
  Canvases::Get().AfterLayout(*this, [this] {
    // Tested again, since an earlier callback may already have filled the new size.
    if (IsShown() && filledSize_ != Viewport().Size()) Refresh();
  });
}

void RecyclingList::ReloadData() {
  // With no items counted, a fill set off by the jumps below asks the source for nothing.
  count_ = 0;
  SetHorizontalNormalizedPosition(0);
  SetVerticalNormalizedPosition(1);
  Refresh();
}

void RecyclingList::Refresh() {
  reloadPending_ = false;
  count_ = dataSource ? dataSource->GetItemCount() : 0;
  filledSize_ = Viewport().Size();
  const Metrics metrics = Measure();
  // Rounded up: 10 items in 3 lanes take 4 lines.
  const int lines = (count_ + metrics.lanes - 1) / metrics.lanes;
  Vec2 size = filledSize_;
  size[metrics.along] = lines * metrics.pitch - gap + 2 * metrics.padding[metrics.along];
  content->SetSize(size);
  // Frees every cell, so the source is asked again for each item in sight while the widgets are
  // reused.
  for (Cell& cell : cells_) cell.index = -1;
  FillViewport();
}

void RecyclingList::ScrollToItem(int index) {
  // The content needs its true size first. This also cancels the pending reload, which would
  // scroll back to the start.
  if (reloadPending_) Refresh();
  const Metrics metrics = Measure();
  const float range = content->Size()[metrics.along] - Viewport().Size()[metrics.along];
  const float share = Clamp01(index / metrics.lanes * metrics.pitch / std::max(range, 1.f));
  vertical ? SetVerticalNormalizedPosition(1 - share) : SetHorizontalNormalizedPosition(share);
}

Ref<SceneObject> RecyclingList::CellOf(int index) const {
  for (const Cell& cell : cells_) {
    if (cell.index == index && cell.widget) return cell.widget->Object();
  }
  return {};
}

void RecyclingList::FillViewport() {
  // A source that scrolls or reloads from SetCell is served after this round.
  if (filling_) return Canvases::Get().AfterLayout(*this, [this] { FillViewport(); });
  const Metrics metrics = Measure();
  const float start = Offset()[metrics.along] - metrics.padding[metrics.along];
  const float end = start + Viewport().Size()[metrics.along];
  // With 2 lanes, a pitch of 100 and a window from 250 to 650, the items run from 4 up to, but not
  // including, 14.
  const int first = std::max(0, static_cast<int>(start / metrics.pitch)) * metrics.lanes;
  const int last =
      std::min(count_, static_cast<int>(std::ceil(end / metrics.pitch)) * metrics.lanes);
  // Frees the cells that left the window first, so the new items can take them over.
  for (Cell& cell : cells_) {
    if (cell.index < first || cell.index >= last) cell.index = -1;
  }

  filling_ = true;
  for (int index = first; index < last && dataSource; ++index) {
    // Items that still have a cell keep it and are not asked for again.
    if (!CellOf(index)) Guarded([&] { ShowItem(index, metrics); });
  }
  filling_ = false;
  // Done last, so a cell that passes from one item to another is not switched off and on.
  for (const Cell& cell : cells_) {
    if (cell.index < 0 && cell.widget) cell.widget->Off();
  }
}

void RecyclingList::ShowItem(int index, const Metrics& metrics) {
  Cell& cell = FreeCell();
  cell.index = index;
  Widget& widget = *cell.widget;
  Vec2 place(index % metrics.lanes);
  place[metrics.along] = index / metrics.lanes;
  widget.SetSize(metrics.cell);
  // Positions are those of the cell's centre, measured from the top left, which matches the anchor
  // and pivot that FreeCell sets.
  widget.SetAnchoredPosition((metrics.padding + place * (metrics.cell + gap) + metrics.cell / 2.f) *
                             Vec2(1, -1));
  // Keeps the cells in the order of their items, for whoever looks for the first one.
  int before = 0;
  for (const Cell& other : cells_) {
    if (other.widget && other.index >= 0 && other.index < index) {
      before = std::max(before, other.widget->Object().SiblingIndex() + 1);
    }
  }
  // If the widget stands before its target, taking it out moves the others down by one. From 0
  // with a target of 3 it goes to 2.
  widget.Object().SetSiblingIndex(before - (widget.Object().SiblingIndex() < before));
  widget.On();
  dataSource->SetCell(widget.Object(), index);
}

// Builds a new cell only when none is free, so their number follows the most items shown at once
// and not the length of the list.
RecyclingList::Cell& RecyclingList::FreeCell() {
  for (Cell& cell : cells_) {
    if (cell.index < 0 && cell.widget) return cell;
  }
  SceneObject& built = content->Object().BuildChild("Cell", [this](SceneObject& object) {
    buildCell(object);
    Widget& widget = object.GetOrAdd<Widget>();
    widget.SetAnchor(anchor::kTopLeft);
    widget.SetPivot(anchor::kCenter);
  });
  return cells_.emplace_back(Cell{built.Get<Widget>()});
}

}  // namespace dunholt
