/*
 * Draws an image as a sprite or as a styled shape, reduced to its filled part. Setters store the
 * new state and ask for a repaint; Paint then applies the fill and hands shapes to PaintShape,
 * which lays shadow, lip and face over one another from back to front.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/ui/brush.h"

namespace dunholt {
namespace {

// How far a rounded corner cuts into its rectangle, as a share of its radius.
constexpr float kCornerCut = 0.3f;

// Darker and richer, where plain darkening would turn a pale colour grey.
Color Shaded(Color color) {
  // Cubing takes 0.9 to 0.73 but 0.5 to 0.13, which spreads the channels apart. The alpha is put
  // back at the end because the steps before it change it too.
  return Lerp(color, color * color * color, 0.45f).Darker(0.17f).WithAlpha(color.a);
}

// The first `length` units of the rectangle, seen from one side.
Rect Portion(Rect rect, FillFrom from, float length) {
  if (from == FillFrom::Left) rect.max.x = rect.min.x + length;
  if (from == FillFrom::Right) rect.min.x = rect.max.x - length;
  if (from == FillFrom::Bottom) rect.max.y = rect.min.y + length;
  if (from == FillFrom::Top) rect.min.y = rect.max.y - length;
  return rect;
}

}  // namespace

void Image::SetSprite(Sprite sprite) {
  SetAndRepaint(isPicture_, true);
  SetAndRepaint(sprite_, sprite);
}

// Asks for the repaint before the caller has written anything, so fetch the reference anew for a
// later edit instead of keeping it.
ShapeStyle& Image::EditStyle() {
  GetWidget().InvalidatePaint();
  return style_;
}

void Image::Paint(Brush& brush) {
  if (fill_ <= 0) return;
  Rect rect = GetWidget().PlacedRect();
  // Relies on the order of FillFrom: the sides come first, the two turning directions last.
  if (fill_ < 1 && fillFrom >= FillFrom::Clockwise) {
    brush.CutSlice(fillFrom == FillFrom::Clockwise ? fill_ : -fill_);
  } else if (fill_ < 1) {
    const Vec2 size = rect.Size();
    const float length = fill_ * (fillFrom <= FillFrom::Right ? size.x : size.y);
    // A bar keeps its round end, until it is too short to have two.
    const float shortest = std::min({size.x, size.y, 2 * style_.radius});
    // For a 200 by 20 bar of radius 10, shortest is 20. A fill of 0.5 just draws it 100 long; a
    // fill of 0.05 draws it 20 long and cuts it to 10. A sprite keeps its full rectangle and is
    // only cut, so it is not squeezed.
    if (isPicture_ || length < shortest) brush.CutTo(Portion(rect, fillFrom, length));
    if (!isPicture_) rect = Portion(rect, fillFrom, std::max(length, shortest));
  }
  if (!isPicture_) {
    PaintShape(brush, rect);
  } else if (sprite_) {
    brush.DrawSprite(sprite_, rect, GetColor(), keepAspect);
  }
}

void Image::PaintShape(Brush& brush, Rect rect) const {
  const float topRadius = style_.squareTop ? 0 : style_.radius;
  const float bottomRadius = style_.squareBottom ? 0 : style_.radius;
  const Color color = GetColor();
  const Color bottom = style_.bottom ? style_.bottom->WithAlpha(style_.bottom->a * color.a) : color;
  if (style_.hollow) {
    return brush.DrawBox({rect, topRadius, bottomRadius, kClear, kClear, style_.border, color});
  }
  // The base stays put while the face sinks.
  Rect base = rect;
  // With a lip of 6, a sink of 4 leaves 2 units of the base below the face; a deeper sink counts
  // as 6 and leaves none.
  base.min.y += std::min(brush.Sink(), style_.lip);
  rect.min.y += style_.lip;
  const float corner =
      std::min({style_.radius, rect.Size().x / 2, rect.Size().y / 2}) * kCornerCut + 2;
  // The part of the layers below that an opaque face hides. A 100 by 40 face of radius 20 is inset
  // by 20 * 0.3 + 2 = 8 to stay clear of its round corners; a translucent one hides nothing.
  const Rect covered = bottom.a >= 1 ? Rect{rect.min + corner, rect.max - corner} : Rect();
  if (style_.shadow > 0) {
    brush.DrawBox({.rect = {base.min + style_.shadowOffset, base.max + style_.shadowOffset},
                   .topRadius = std::max(topRadius, style_.shadow),
                   .bottomRadius = std::max(bottomRadius, style_.shadow),
                   .top = style_.shadowColor.WithAlpha(style_.shadowColor.a * color.a),
                   .blur = style_.shadow,
                   .covered = covered});
  }
  if (style_.lip > 0) {
    base.max.y -= 1;
    brush.DrawBox({.rect = base,
                   .topRadius = topRadius,
                   .bottomRadius = bottomRadius,
                   .top = Shaded(bottom),
                   .covered = covered});
  }
  brush.DrawBox({rect, topRadius, bottomRadius, color.Lighter(style_.sheen), bottom, style_.border,
                 style_.borderColor});
}

void RawImage::SetTexture(Source source) {
  source_ = std::move(source);
  GetWidget().InvalidatePaint();
}

void RawImage::Paint(Brush& brush) {
  if (source_) brush.DrawTexture(source_, GetWidget().PlacedRect(), GetColor());
}

}  // namespace dunholt
