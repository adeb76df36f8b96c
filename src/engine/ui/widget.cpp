/*
 * Works out the place and size of widgets from their anchors, content and wanted sizes. A change
 * marks the widget and its ancestors up to the canvas dirty and asks that canvas for a layout. The
 * layout starts at the top and runs down through Resize(), which skips a branch that is clean and
 * keeps its size. A widget stores its own size first, then has its content part arrange the
 * children or places them by their anchors, and tells its parts last. Parents, children, parts and
 * measured lengths are cached, so a change in the tree has to mark them stale.
 */
#include "engine/ui/widget.h"

#include <algorithm>

#include "engine/ui/brush.h"
#include "engine/ui/canvas.h"

namespace dunholt {
namespace {

// Parts may read sizes while they are being arranged; that must not start another layout.
class LayoutInProgress {
 public:
  // One flag serves all widgets, since a layout runs through many of them. Guards must not nest,
  // because the inner one would clear the flag too early.
  LayoutInProgress() { running = true; }
  ~LayoutInProgress() { running = false; }

  static inline bool running = false;
};

}  // namespace

Widget::Widget() { WatchObject(); }

void Widget::SetAnchors(Vec2 min, Vec2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  anchorMin_ = min;
  anchorMax_ = max;
  InvalidateLayout();
}

void Widget::Stretch(Insets margins) {
  SetAnchors({0, 0}, {1, 1});
  SetSize(-margins.Size());
  // In a parent 400 wide, margins of 10 left and 30 right with a centred pivot give a width of 360
  // and a position of 10 - 20 = -10. The pivot then lies at 190 and the edges at 10 and 370.
  SetAnchoredPosition(Vec2(margins.left, margins.bottom) - margins.Size() * pivot_);
  sizing_.ignoreLayout = true;
}

void Widget::SetPivot(Vec2 pivot) {
  if (std::exchange(pivot_, pivot) != pivot) InvalidateLayout();
}

Vec2 Widget::AnchoredPosition() const { return Vec2(Object().LocalPosition()) - anchorPoint_; }

void Widget::SetAnchoredPosition(Vec2 position) {
  // Under a new parent, too, the next layout must keep this and not the local position.
  if (placedIn_ != ParentWidget()) placedIn_ = nullptr;
  Object().SetLocalPosition({anchorPoint_ + position, Object().LocalPosition().z});
}

Vec2 Widget::Size() {
  LayoutNow();
  return size_;
}

void Widget::SetSize(Vec2 size) {
  SetWidth(size.x);
  SetHeight(size.y);
}

void Widget::SetWidth(float width) {
  // The same width still counts as a change while fitting or filling is on, since setting it ends
  // both.
  if (std::exchange(wantedSize_.x, width) == width && !sizing_.fitWidth && !sizing_.fillWidth)
    return;
  sizing_.fitWidth = sizing_.fillWidth = false;
  InvalidateLayout();
}

void Widget::SetHeight(float height) {
  if (std::exchange(wantedSize_.y, height) == height && !sizing_.fitHeight && !sizing_.fillHeight) {
    return;
  }
  sizing_.fitHeight = sizing_.fillHeight = false;
  InvalidateLayout();
}

Sizing& Widget::EditSizing() {
  // This marks the layout dirty before the caller writes, so the reference is for immediate edits.
  // A write after the next layout would go unnoticed.
  InvalidateLayout();
  return sizing_;
}

Rect Widget::LocalRect() {
  LayoutNow();
  return PlacedRect();
}

Rect Widget::WorldRect() {
  // The rectangle comes first: getting it may run a layout that moves the object, and the matrix
  // must be read after that.
  const Rect local = LocalRect();
  return Transformed(local, Object().WorldMatrix());
}

void Widget::LayoutNow() {
  // During a layout, readers get the size as last stored.
  if (LayoutInProgress::running) return;
  const LayoutInProgress guard;
  Settle();
}

// From the top down. The ordinary pass leaves out what is switched off, so that gets its size here.
void Widget::Settle() {
  if (const Ref<Widget> parent = ParentWidget()) {
    parent->Settle();
    // The parent has settled by now, so its size is final. Only the size is found here, not the
    // position.
    if (!IsSwitchedOn()) Resize(OwnSize((anchorMax_ - anchorMin_) * parent->size_));
    return;
  }
  if (canvas_) canvas_->FitScreen();
  if (layoutDirty_) Resize(OwnSize({0, 0}));
}

Ref<Canvas> Widget::GetCanvas() { return Top().canvas_; }

Widget& Widget::Top() {
  Widget* top = this;
  while (Widget* parent = top->ParentWidget().Pointer()) top = parent;
  return *top;
}

void Widget::InvalidateLayout() {
  // The walk ends at the canvas, which has no parent widget. Ancestors are marked because their
  // sizes may follow this one, and because a layout from the top would skip a clean branch.
  for (Widget* widget = this; widget; widget = widget->ParentWidget().Pointer()) {
    widget->layoutDirty_ = true;
    widget->measuredWidth_ = widget->measuredHeightAt_ = -1;
    if (widget->canvas_) widget->canvas_->RequestLayout();
  }
}

void Widget::InvalidatePaint() {
  if (!IsShown()) return;
  if (const Ref<Canvas> canvas = GetCanvas()) canvas->meshStale_ = true;
}

float Widget::PreferredWidth() {
  if (measuredWidth_ < 0) {
    WidgetPart* content = sizing_.fitWidth ? Content() : nullptr;
    const float width = content ? content->ContentWidth() : (sizing_.fitWidth ? 0 : wantedSize_.x);
    // The minimum is applied last and so wins over a smaller maximum: with min 100 and max 80, a
    // content width of 90 gives 100.
    measuredWidth_ =
        sizing_.fitWidth ? std::max(sizing_.min.x, std::min(width, sizing_.max.x)) : width;
  }
  return measuredWidth_;
}

float Widget::PreferredHeight(float width) {
  if (!sizing_.fitHeight) return wantedSize_.y;
  // Content such as wrapped text has a different height at each width, so the cached height holds
  // only for the width it was measured at.
  if (measuredHeightAt_ != width) {
    WidgetPart* content = Content();
    const float height = content ? content->ContentHeight(width) : 0;
    measuredHeight_ = std::max(sizing_.min.y, std::min(height, sizing_.max.y));
    measuredHeightAt_ = width;
  }
  return measuredHeight_;
}

Vec2 Widget::OwnSize(Vec2 span) {
  // Where the anchors coincide on an axis, the widget has its own length. Where they lie apart,
  // the wanted length is added to the span: a span of 400 and a wanted -40 give 360.
  const float width = anchorMin_.x == anchorMax_.x ? PreferredWidth() : span.x + wantedSize_.x;
  const float height =
      anchorMin_.y == anchorMax_.y ? PreferredHeight(width) : span.y + wantedSize_.y;
  return glm::max(Vec2(width, height), Vec2(0));
}

// Needs a parent widget, whose size must already be stored. The given size is taken as it is,
// without regard to the wanted one.
void Widget::Place(const Rect& rect) {
  placedIn_ = ParentWidget();
  // In a layout, anchored positions count from the parent's top left corner.
  const Rect parent = placedIn_->PlacedRect();
  anchorPoint_ = {parent.min.x, parent.max.y};
  Object().SetLocalPosition({rect.min + rect.Size() * pivot_, Object().LocalPosition().z});
  Resize(rect.Size());
}

void Widget::PlaceByAnchors(const Rect& parent) {
  const Vec2 point = parent.min + parent.Size() * glm::mix(anchorMin_, anchorMax_, pivot_);
  // A widget that changed parents stays where that left it.
  const bool changedParent = placedIn_ && placedIn_ != ParentWidget();
  // The offset from the anchor is kept when the anchor point moves: from point 200 to 250, a local
  // 190 becomes 240. AnchoredPosition() still counts from the old point, so that is replaced only
  // afterwards.
  if (!changedParent && point != anchorPoint_) {
    Object().SetLocalPosition({point + AnchoredPosition(), Object().LocalPosition().z});
  }
  anchorPoint_ = point;
  placedIn_ = ParentWidget();
  Resize(OwnSize((anchorMax_ - anchorMin_) * parent.Size()));
}

void Widget::Resize(Vec2 size) {
  // Sums of positions and lengths come back a hair different, which is no change.
  constexpr float kSame = 0.002f;
  if (!layoutDirty_ && glm::distance(size, size_) < kSame) return;
  size_ = size;
  // Cleared before the children and parts are called, so that a change they make marks the widget
  // dirty for the next layout.
  layoutDirty_ = false;
  WidgetPart* content = Content();
  const bool arranged = content && content->Arrange();
  for (const Ref<Widget>& child : ChildWidgets()) {
    if (!child || !child->IsSwitchedOn()) continue;
    if (!arranged || child->sizing_.ignoreLayout) child->PlaceByAnchors(PlacedRect());
  }
  for (const Ref<WidgetPart>& part : Parts()) {
    if (part && part->IsEnabled()) part->Arranged();
  }
}

WidgetPart* Widget::Content() {
  // The first enabled part with content both measures and arranges; later ones are passed over.
  for (const Ref<WidgetPart>& part : Parts()) {
    if (part && part->IsEnabled() && part->HasContent()) return part.Pointer();
  }
  return nullptr;
}

const std::vector<Ref<Widget>>& Widget::ChildWidgets() {
  if (std::exchange(childrenKnown_, true)) return children_;
  children_.clear();
  for (int i = 0; i < Object().ChildCount(); ++i) {
    const Ref<Widget> child = Object().Child(i).Get<Widget>();
    // A child with a canvas of its own has no parent widget. It is left out here and laid out as a
    // top.
    if (child && child->ParentWidget()) children_.push_back(child);
  }
  return children_;
}

const std::vector<Ref<WidgetPart>>& Widget::Parts() {
  const auto& components = Object().Components();
  // A changed number of components is the sign to look again. This also refreshes canvas_, which
  // is why ParentWidget() calls Parts() first.
  if (std::exchange(componentsSeen_, components.size()) == components.size()) return parts_;
  parts_.clear();
  for (const auto& component : components) {
    if (auto* part = dynamic_cast<WidgetPart*>(component.get())) parts_.push_back(*part);
  }
  canvas_ = Get<Canvas>();
  return parts_;
}

Ref<Widget> Widget::ParentWidget() {
  Parts();
  if (canvas_) return {};
  if (!parent_) {
    if (const Ref<SceneObject> parent = Object().Parent()) parent_ = parent->Get<Widget>();
    // The parent may have listed its children before this one was linked to it.
    if (parent_) parent_->childrenKnown_ = false;
  }
  return parent_;
}

void Widget::Shown() { InvalidateLayout(); }

void Widget::Hidden() {
  // When a whole branch goes, only its top leaves a gap.
  const Ref<Widget> parent = ParentWidget();
  if (parent && parent->IsShown()) parent->InvalidateLayout();
}

void Widget::Rearranged() {
  childrenKnown_ = false;
  // placedIn_ keeps the former parent, by which PlaceByAnchors() notices the move. The old link
  // must go before the call below, which climbs through the new parent.
  if (parent_ && Object().Parent() != Ref(parent_->Object())) parent_ = nullptr;
  InvalidateLayout();
}

Widget& WidgetPart::GetWidget() const {
  if (!widget_) widget_ = &Object().GetOrAdd<Widget>();
  return *widget_;
}

void WidgetPart::Shown() {
  // Swapping one part for another leaves the number of components the same, so Parts() is made to
  // look again.
  GetWidget().componentsSeen_ = 0;
  GetWidget().InvalidateLayout();
}

void WidgetPart::Hidden() {
  // This is for a part switched off by itself. When the whole object goes, Widget::Hidden() tells
  // the parent.
  if (Object().IsActive() && !Object().IsBeingDestroyed()) GetWidget().InvalidateLayout();
}

void CanvasGroup::Restyle(PaintStyle& style) {
  // Alphas multiply, so 0.5 within 0.5 gives 0.25. Touches can only be switched off here, never
  // back on.
  style.tint.a *= alpha_;
  style.touchable &= blocksTouches;
}

void ClipArea::Restyle(PaintStyle& style) { style.clipsHere = true; }

namespace tween {

Tween MoveAnchored(Widget& widget, Vec2 to, float duration) {
  return Tween(widget.Object(), duration, [&widget, to]() -> Tween::Apply {
    return [&widget, to, from = widget.AnchoredPosition()](float t) {
      widget.SetAnchoredPosition(glm::mix(from, to, t));
    };
  });
}

Tween MoveAnchoredAxis(Widget& widget, int axis, float to, float duration) {
  const auto set = [&widget, axis](float value) {
    // The other axis is read afresh at every step, so tweens of x and y can run side by side.
    Vec2 position = widget.AnchoredPosition();
    position[axis] = value;
    widget.SetAnchoredPosition(position);
  };
  return Property(
      widget.Object(), [&widget, axis] { return widget.AnchoredPosition()[axis]; }, set, to,
      duration);
}

Tween Resize(Widget& widget, Vec2 to, float duration) {
  return Tween(widget.Object(), duration, [&widget, to]() -> Tween::Apply {
    return [&widget, to, from = widget.Size()](float t) { widget.SetSize(glm::mix(from, to, t)); };
  });
}

}  // namespace tween
}  // namespace dunholt
