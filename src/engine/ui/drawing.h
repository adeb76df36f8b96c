// Vector pictures painted in code, sharp at any size. The sheet is 100 by 100 with y downwards.
//
//   const SpriteDefinition kStop("Signs/Stop", Drawn([](Drawing& d) {
//     d.Fill(Figure::Circle({50, 50}, 46), kRed);
//     d.Fill(Figure::Line({{28, 50}, {72, 50}}, 12), kWhite);
//   }));
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/sprite.h"

namespace dunholt {

// A figure, known by each point's distance to its edge (negative inside).
class Figure {
 public:
  static Figure Circle(Vec2 center, float radius);
  static Figure Ellipse(Vec2 center, Vec2 radii);
  static Figure Box(Vec2 center, Vec2 size, float cornerRadius = 0);
  static Figure Polygon(std::vector<Vec2> corners);
  // Lines and arcs have round ends. Angles run clockwise from twelve o'clock.
  static Figure Line(std::vector<Vec2> points, float width);
  static Figure Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, float width);
  static Figure Star(Vec2 center, float outerRadius, float innerRadius, int points = 5);

  // Larger all round, which also rounds the corners.
  Figure Grown(float amount) const;
  // Only a band along the edge.
  Figure Outline(float width) const;
  Figure Moved(Vec2 offset) const;
  Figure Turned(float degrees, Vec2 about = {50, 50}) const;
  Figure operator+(const Figure& other) const;
  Figure operator-(const Figure& other) const;
  Figure operator&(const Figure& other) const;

 private:
  friend class Drawing;

  explicit Figure(std::function<float(Vec2)> distance) : distance_(std::move(distance)) {}

  std::function<float(Vec2)> distance_;
};

class Drawing {
 public:
  explicit Drawing(int pixels) : bitmap_(Bitmap::Sized(pixels, pixels)) {}

  void Fill(const Figure& figure, Color color) { Fill(figure, color, color); }
  // Shaded from the top of the sheet to its bottom.
  void Fill(const Figure& figure, Color top, Color bottom);
  // The toy look: a lit face inside a darker rim.
  void Solid(const Figure& figure, Color color, float rim = 3.5f);
  // Text or emoji, as large as fits the box.
  void Write(std::string_view text, Vec2 center, Vec2 size, Color color = kWhite);
  void Place(const Sprite& sprite, Vec2 center, float size);

  const Bitmap& Result() const { return bitmap_; }

 private:
  int ToPixels(float length) const;

  Bitmap bitmap_;
};

SpritePainter Drawn(std::function<void(Drawing&)> draw);

}  // namespace dunholt
