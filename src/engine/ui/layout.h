// Places a widget's active children in a row, a column, a grid or on top of each other.
#pragma once

#include "engine/ui/widget.h"

namespace dunholt {

enum class Flow { Row, Column, Grid, Stack };

struct LayoutRules {
  Flow flow = Flow::Column;
  Insets padding;
  float gap = 0;
  // Where the children gather when there is room to spare.
  Vec2 align = anchor::kCenter;
  // A grid has this many columns; or, with `rows`, fills column by column; or, with neither, has as
  // many columns as there is room for. Its cells are as large as the largest child.
  int columns = 0;
  int rows = 0;
};

class Layout final : public WidgetPart {
 public:
  explicit Layout(LayoutRules rules = {}) : rules_(rules) {}

  const LayoutRules& Rules() const { return rules_; }
  LayoutRules& EditRules();

 private:
  bool HasContent() const override { return true; }
  float ContentWidth() override;
  float ContentHeight(float width) override;
  bool Arrange() override;

  LayoutRules rules_;
};

}  // namespace dunholt
