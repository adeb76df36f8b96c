/*
 * Measures a widget's children and gives each a size and a corner, one axis at a time. Every
 * measurement or placement builds a short-lived arrangement of the children that take part, solves
 * widths and then heights, and only a real placement writes the result back to the widgets. Asked
 * without a limit on the room, the same solving gives the length that the children would like.
 * Inside, y runs down from the top, and it is turned round when the children are placed.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>

namespace dunholt {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;
// Compared exactly, so real room must not be negative. The callers clamp theirs to 0 or more.
constexpr float kUnlimited = -1;

struct Item {
  Widget* widget;
  Vec2 size{0, 0};
  // From the top left of the room, with y downwards.
  Vec2 corner{0, 0};

  const Sizing& Rules() const { return widget->GetSizing(); }
  bool Fits(int axis) const { return axis == kX ? Rules().fitWidth : Rules().fitHeight; }
  bool Fills(int axis) const { return axis == kX ? Rules().fillWidth : Rules().fillHeight; }
  // A child that may not fit itself to the room on this axis does not grow there either.
  float Grow(int axis) const { return Fits(axis) ? Rules().grow : 0; }
  // The minimum is applied last, so it wins over a smaller maximum.
  float Bounded(int axis, float length) const {
    return std::max(Rules().min[axis], std::min(length, Rules().max[axis]));
  }
};

// One pass over a layout's children: widths first, because heights depend on them.
class Arrangement {
 public:
  // Keeps a reference to the rules and plain pointers to the children, so it must not outlive the
  // call that makes it.
  Arrangement(Widget& widget, const LayoutRules& rules) : rules_(rules) {
    for (const Ref<Widget>& child : widget.ChildWidgets()) {
      if (child && child->IsSwitchedOn() && !child->GetSizing().ignoreLayout) {
        items_.push_back({child.Pointer()});
      }
    }
  }

  // Sizes and places the children along one axis, and gives the length that they take. `room` may
  // be kUnlimited.
  float Solve(int axis, float room) {
    if (items_.empty()) return 0;
    for (Item& item : items_) {
      // Preferred heights are asked for the width already solved, so the x axis has to be solved
      // first on the same object.
      item.size[axis] =
          axis == kX ? item.widget->PreferredWidth() : item.widget->PreferredHeight(item.size.x);
    }
    if (rules_.flow == Flow::Grid) return SolveGrid(axis, room);
    const bool flows = rules_.flow == (axis == kX ? Flow::Row : Flow::Column);
    return flows ? SolveAlong(axis, room) : SolveAcross(axis, room);
  }

  void Apply(Vec2 topLeft) const {
    for (const Item& item : items_) {
      // With the top at 100, a corner at 10 and a height of 20, the child spans 70 to 90 with y
      // upwards.
      const Vec2 min = topLeft + Vec2(item.corner.x, -item.corner.y - item.size.y);
      item.widget->Place({min, min + item.size});
    }
  }

 private:
  // An align.y of 1 means the top, which is 0 when measured downwards.
  float Align(int axis) const { return axis == kX ? rules_.align.x : 1 - rules_.align.y; }
  float Gaps(int count) const { return rules_.gap * (count - 1); }

  float Largest(int axis) const {
    float largest = 0;
    for (const Item& item : items_) largest = std::max(largest, item.size[axis]);
    return largest;
  }

  float Sum(int axis) const {
    float sum = 0;
    for (const Item& item : items_) sum += item.size[axis];
    return sum;
  }

  static void FitInto(Item& item, int axis, float room, bool fill) {
    // A child that neither fills nor fits keeps its length, even if it sticks out of the room.
    if (fill || (item.Fits(axis) && item.size[axis] > room))
      item.size[axis] = item.Bounded(axis, room);
  }

  float SolveAcross(int axis, float room) {
    if (room == kUnlimited) return Largest(axis);
    for (Item& item : items_) {
      FitInto(item, axis, room, item.Fills(axis));
      // When the child is longer than the room this is negative, so a centred child sticks out
      // equally on both sides.
      item.corner[axis] = (room - item.size[axis]) * Align(axis);
    }
    return room;
  }

  float SolveAlong(int axis, float room) {
    const float gaps = Gaps(static_cast<int>(items_.size()));
    if (room == kUnlimited) return NaturalLength(axis) + gaps;
    for (Item& item : items_) {
      // Growing children start from their minimum, so the sum below shows whether any room is left
      // for them to share.
      if (item.Grow(axis) > 0) item.size[axis] = item.Rules().min[axis];
    }
    if (Sum(axis) > room - gaps) {
      Shrink(axis, room - gaps);
    } else {
      Grow(axis, room - gaps);
    }
    // Only what is still left over is aligned. Once growing children have filled the room, this is
    // about 0.
    float at = (room - gaps - Sum(axis)) * Align(axis);
    for (Item& item : items_) {
      item.corner[axis] = at;
      at += item.size[axis] + rules_.gap;
    }
    return room;
  }

  // Long enough for every growing child to get what it prefers from its share.
  float NaturalLength(int axis) const {
    // Children with grow 1 and 2 that prefer 100 and 120 need 100 and 60 per share. The larger
    // counts for all 3 shares, giving 300, plus the lengths that do not grow.
    float fixed = 0, shares = 0, perShare = 0;
    for (const Item& item : items_) {
      const float grow = item.Grow(axis);
      shares += grow;
      if (grow > 0) {
        perShare = std::max(perShare, item.size[axis] / grow);
      } else {
        fixed += item.size[axis];
      }
    }
    return fixed + shares * perShare;
  }

  // Finds the level at which the lengths that `lengthAt` gives just fill the room.
  template <class LengthAt>
  void Level(int axis, float room, float highest, LengthAt lengthAt) {
    // Halving works because lengthAt never gets smaller as the level rises. After 22 halvings a
    // range of 1000 is narrowed to about 0.0002. If minimums or maximums keep the room from being
    // met, the level ends at the low or the high end of the range.
    constexpr int kHalvings = 22;
    float low = 0, high = highest;
    for (int i = 0; i < kHalvings; ++i) {
      const float level = (low + high) / 2;
      float sum = 0;
      for (const Item& item : items_) sum += lengthAt(item, level);
      (sum > room ? high : low) = level;
    }
    for (Item& item : items_) item.size[axis] = lengthAt(item, high);
  }

  // The longest give way first, so a long text wraps before a short one beside it does.
  void Shrink(int axis, float room) {
    // Lengths of 300 and 100 in a room of 240 become 140 and 100, as the level settles at 140.
    Level(axis, room, Largest(axis), [axis](const Item& item, float level) {
      return item.Fits(axis) ? item.Bounded(axis, std::min(item.size[axis], level))
                             : item.size[axis];
    });
  }

  void Grow(int axis, float room) {
    float smallestShare = 0;
    for (const Item& item : items_) {
      const float grow = item.Grow(axis);
      if (grow > 0 && (smallestShare == 0 || grow < smallestShare)) smallestShare = grow;
    }
    if (smallestShare == 0) return;
    // At the highest level tried, the child with the smallest share would fill the room alone.
    // With grow 1 and 2 in 300, the children get 100 and 200. If the first has a maximum of 50,
    // the level rises to 125 and the second gets 250.
    Level(axis, room, room / smallestShare, [axis](const Item& item, float level) {
      return item.Grow(axis) > 0 ? item.Bounded(axis, level * item.Grow(axis)) : item.size[axis];
    });
  }

  int CountColumns(float cell, float room) const {
    const int count = static_cast<int>(items_.size());
    // Rounded up: 7 children in 3 rows need 3 columns. Rows take precedence when both numbers are
    // set.
    if (rules_.rows > 0) return (count + rules_.rows - 1) / rules_.rows;
    if (rules_.columns > 0) return rules_.columns;
    if (room == kUnlimited) return count;
    // n columns need n cells and n - 1 gaps, so one gap is added to the room first. The half unit
    // keeps a rounding error from costing a column. Cells of 100 with gap 10 in 320 give 3.
    return std::max(
        1, static_cast<int>((room + rules_.gap + 0.5f) / std::max(1.f, cell + rules_.gap)));
  }

  float SolveGrid(int axis, float room) {
    const int count = static_cast<int>(items_.size());
    const bool byColumn = rules_.rows > 0;
    float cell = Largest(axis);
    // Kept for the y axis, whose number of rows follows from it.
    if (axis == kX) columns_ = CountColumns(cell, room);
    const int rows = byColumn ? rules_.rows : (count + columns_ - 1) / columns_;
    const int lines = axis == kX ? columns_ : rows;
    if (room == kUnlimited) return cell * lines + Gaps(lines);

    const float share = std::max(0.f, (room - Gaps(lines)) / lines);
    const Item& first = items_.front();
    // The first child's rules speak for all cells: they take the whole share if it fills, and
    // shrink to it if it only fits.
    if (first.Fills(axis) || (first.Fits(axis) && share < cell)) cell = share;
    const float start = (room - cell * lines - Gaps(lines)) * Align(axis);
    for (int i = 0; i < count; ++i) {
      Item& item = items_[i];
      const int wrapAt = byColumn ? rows : columns_;
      // With 2 rows, child 4 lands in column 4 / 2 = 2 and row 4 % 2 = 0.
      const int line = (axis == kX) == byColumn ? i / wrapAt : i % wrapAt;
      FitInto(item, axis, cell, item.Fits(axis));
      item.corner[axis] = start + line * (cell + rules_.gap) + (cell - item.size[axis]) / 2;
    }
    return room;
  }

  const LayoutRules& rules_;
  std::vector<Item> items_;
  int columns_ = 1;
};

}  // namespace

// Marks the layout as stale before the caller writes. A reference kept for later writes would not
// mark it again.
LayoutRules& Layout::EditRules() {
  GetWidget().InvalidateLayout();
  return rules_;
}

float Layout::ContentWidth() {
  return Arrangement(GetWidget(), rules_).Solve(kX, kUnlimited) + rules_.padding.Size().x;
}

// Solves the widths for the given width first, then asks how high the children are at those
// widths.
float Layout::ContentHeight(float width) {
  Arrangement arrangement(GetWidget(), rules_);
  arrangement.Solve(kX, std::max(0.f, width - rules_.padding.Size().x));
  return arrangement.Solve(kY, kUnlimited) + rules_.padding.Size().y;
}

bool Layout::Arrange() {
  const Rect rect = GetWidget().PlacedRect();
  const Vec2 room = glm::max(rect.Size() - rules_.padding.Size(), Vec2(0));
  Arrangement arrangement(GetWidget(), rules_);
  arrangement.Solve(kX, room.x);
  arrangement.Solve(kY, room.y);
  arrangement.Apply({rect.min.x + rules_.padding.left, rect.max.y - rules_.padding.top});
  return true;
}

}  // namespace dunholt
