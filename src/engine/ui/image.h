// What widgets show besides text: rounded shapes, sprites and textures.
#pragma once

#include <functional>
#include <optional>

#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

namespace dunholt {

// Anything with one colour that can be faded and tinted.
class Graphic : public WidgetPart {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { SetAndRepaint(color_, color); }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

 private:
  Color color_ = kWhite;
};

// The look of an image that has no sprite.
struct ShapeStyle {
  static constexpr float kRound = 1e4f;

  float radius = 0;
  // Leaves the top or the bottom corners square.
  bool squareTop = false;
  bool squareBottom = false;
  // How much lighter the top is than the bottom, 0..1.
  float sheen = 0;
  // The colour at the bottom, for a gradient from the image's own.
  std::optional<Color> bottom;
  float border = 0;
  Color borderColor = kWhite;
  // Only the border, in the image's own colour.
  bool hollow = false;
  // The height of a darker edge along the bottom, which a pressed button sinks into.
  float lip = 0;
  // How far the shadow blurs.
  float shadow = 0;
  Vec2 shadowOffset{0, -4};
  Color shadowColor{0.16f, 0.09f, 0.03f, 0.3f};
};

// Where a partly filled image starts: at one side, or at twelve o'clock.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

class Image final : public Graphic {
 public:
  // Whether a sprite keeps its proportions inside the rectangle.
  bool keepAspect = true;
  FillFrom fillFrom = FillFrom::Left;

  const Sprite& GetSprite() const { return sprite_; }
  // From now on the image is a picture and no shape; it shows nothing for an empty sprite.
  void SetSprite(Sprite sprite);
  bool IsPicture() const { return isPicture_; }
  const ShapeStyle& Style() const { return style_; }
  ShapeStyle& EditStyle();
  float Fill() const { return fill_; }
  void SetFill(float fill) { SetAndRepaint(fill_, Clamp01(fill)); }
  // Drawn without colour, for what is locked or sold out.

 private:
  void Paint(Brush& brush) override;
  void PaintShape(Brush& brush, Rect rect) const;

  Sprite sprite_;
  ShapeStyle style_;
  float fill_ = 1;
  bool isPicture_ = false;
};

// Shows a texture that something else draws, at the cost of a draw call.
class RawImage final : public Graphic {
 public:
  // Gives the GL name of a texture with its bottom row first, or 0. Asked only when drawing.
  using Source = std::function<unsigned()>;

  void SetTexture(Source source);

 private:
  void Paint(Brush& brush) override;

  Source source_;
};

}  // namespace dunholt
