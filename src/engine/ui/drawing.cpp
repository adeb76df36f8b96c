/*
 * Paints figures into a square bitmap by asking how far the centre of a pixel lies from the
 * figure's edge. A figure is a function from a point to that distance; combining or altering
 * figures wraps their functions in a new one, and none of them runs until Fill calls it. Calls on
 * a drawing blend over what is already there, so pictures are built from back to front.
 */
#include "engine/ui/drawing.h"

#include <algorithm>
#include <cmath>

#include "engine/text/bitmap_ops.h"
#include "engine/text/text_bitmap.h"

namespace dunholt {
namespace {

constexpr float kSheet = 100;

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 along = b - a;
  // The floor keeps two equal ends from dividing by zero: t becomes 0 and the segment acts as a
  // point, so such a line is a round dot.
  const float t = Clamp01(glm::dot(p - a, along) / std::max(glm::dot(along, along), 1e-9f));
  return glm::distance(p, a + along * t);
}

Vec2 OnClock(Vec2 center, float radius, float degrees) {
  // The cosine is negated because y runs downwards: 0 degrees lies above the centre, 90 to its
  // right.
  return center + radius * Vec2(std::sin(glm::radians(degrees)), -std::cos(glm::radians(degrees)));
}

}  // namespace

Figure Figure::Circle(Vec2 center, float radius) {
  return Figure([=](Vec2 p) { return glm::distance(p, center) - radius; });
}

Figure Figure::Ellipse(Vec2 center, Vec2 radii) {
  return Figure([=](Vec2 p) {
    const float scaled = glm::length((p - center) / radii);
    const float slope = glm::length((p - center) / (radii * radii));
    // An estimate, exact on the axes: with radii 40 and 20, a point 60 to the right has scaled 1.5
    // and slope 0.0375, which gives 20. At the centre the slope is 0, so the shorter radius stands
    // in.
    return slope > 0 ? scaled * (scaled - 1) / slope : -std::min(radii.x, radii.y);
  });
}

Figure Figure::Box(Vec2 center, Vec2 size, float cornerRadius) {
  return Figure([=](Vec2 p) {
    // Measured from the centres of the corner circles. For a 40 by 20 box with corners of 5, a
    // point 30 to the right gives q = (15, -5), and 15 - 5 leaves the distance 10.
    const Vec2 q = glm::abs(p - center) - size / 2.f + cornerRadius;
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.f) - cornerRadius;
  });
}

Figure Figure::Polygon(std::vector<Vec2> corners) {
  return Figure([corners = std::move(corners)](Vec2 p) {
    float nearest = kSheet;
    bool inside = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
      nearest = std::min(nearest, DistanceToSegment(p, a, b));
      // Counts the edges crossed to the right of the point; an odd count means inside. The first
      // test also rules out level edges, which would divide by zero.
      if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) {
        inside = !inside;
      }
    }
    return inside ? -nearest : nearest;
  });
}

Figure Figure::Line(std::vector<Vec2> points, float width) {
  return Figure([points = std::move(points), width](Vec2 p) {
    float nearest = kSheet;
    for (std::size_t i = 1; i < points.size(); ++i) {
      nearest = std::min(nearest, DistanceToSegment(p, points[i - 1], points[i]));
    }
    return nearest - width / 2;
  });
}

Figure Figure::Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, float width) {
  const Vec2 start = OnClock(center, radius, fromDegrees), end = OnClock(center, radius, toDegrees);
  return Figure([=](Vec2 p) {
    const float angle = glm::degrees(std::atan2(p.x - center.x, center.y - p.y));
    // Wrapping lets an arc pass twelve o'clock, provided toDegrees is not below fromDegrees: write
    // 350 to 370, since 350 to 10 would leave only the two end dots.
    const bool beside = Repeat(angle - fromDegrees, 360) <= toDegrees - fromDegrees;
    return (beside ? std::abs(glm::distance(p, center) - radius)
                   : std::min(glm::distance(p, start), glm::distance(p, end))) -
           width / 2;
  });
}

Figure Figure::Star(Vec2 center, float outerRadius, float innerRadius, int points) {
  std::vector<Vec2> corners;
  for (int i = 0; i < 2 * points; ++i) {
    corners.push_back(OnClock(center, i % 2 ? innerRadius : outerRadius, 180.f * i / points));
  }
  return Polygon(std::move(corners));
}

Figure Figure::Grown(float amount) const {
  return Figure([f = distance_, amount](Vec2 p) { return f(p) - amount; });
}

Figure Figure::Outline(float width) const {
  return Figure([f = distance_, width](Vec2 p) { return std::abs(f(p)) - width / 2; });
}

Figure Figure::Moved(Vec2 offset) const {
  return Figure([f = distance_, offset](Vec2 p) { return f(p - offset); });
}

Figure Figure::Turned(float degrees, Vec2 about) const {
  const float sine = std::sin(glm::radians(degrees)), cosine = std::cos(glm::radians(degrees));
  // Turns the point back instead of the figure. At 90 degrees a point right of the centre reads
  // the distance above it, so the figure turns clockwise.
  const glm::mat2 back(cosine, -sine, sine, cosine);
  return Figure([f = distance_, back, about](Vec2 p) { return f(about + back * (p - about)); });
}

Figure Figure::operator+(const Figure& other) const {
  return Figure([a = distance_, b = other.distance_](Vec2 p) { return std::min(a(p), b(p)); });
}

Figure Figure::operator-(const Figure& other) const {
  return Figure([a = distance_, b = other.distance_](Vec2 p) { return std::max(a(p), -b(p)); });
}

Figure Figure::operator&(const Figure& other) const {
  return Figure([a = distance_, b = other.distance_](Vec2 p) { return std::max(a(p), b(p)); });
}

void Drawing::Fill(const Figure& figure, Color top, Color bottom) {
  const float pixel = kSheet / bitmap_.width;
  for (int y = 0; y < bitmap_.height; ++y) {
    const Color color = Lerp(top, bottom, (y + 0.5f) / bitmap_.height);
    for (int x = 0; x < bitmap_.width; ++x) {
      // In pixels, so that the edge fades over one pixel: a distance of 0 gives half the alpha,
      // 0.5 or more gives none, and -0.5 or less gives all of it.
      const float distance = figure.distance_((Vec2(x, y) + 0.5f) * pixel) / pixel;
      BlendPixel(bitmap_, x, y, color.WithAlpha(color.a * Clamp01(0.5f - distance)));
      // Nothing is nearer than the distance says; half of it allows for figures that only estimate.
      if (distance > 2) x += static_cast<int>(distance / 2) - 1;
    }
  }
}

void Drawing::Solid(const Figure& figure, Color color, float rim) {
  // The rim goes first and reaches beyond the figure, so a circle of radius 40 takes up 43.5 with
  // the default rim.
  Fill(figure.Grown(rim), color.Darker(0.42f));
  Fill(figure, color.Lighter(0.3f), color.Darker(0.08f));
}

void Drawing::Write(std::string_view text, Vec2 center, Vec2 size, Color color) {
  const Vec2 corner = center - size / 2.f;
  BlendBitmap(bitmap_, ToPixels(corner.x), ToPixels(corner.y),
              PaintText(text, ToPixels(size.x), ToPixels(size.y), color));
}

void Drawing::Place(const Sprite& sprite, Vec2 center, float size) {
  Bitmap picture = sprite.Paint(ToPixels(size));
  const int longest = std::max(picture.width, picture.height);
  if (longest > 0 && longest != ToPixels(size)) {
    // Brings the longest side to the size asked for: 64 by 32 placed at 32 pixels becomes 32 by
    // 16.
    picture = Resized(picture, picture.width * ToPixels(size) / longest,
                      picture.height * ToPixels(size) / longest);
  }
  BlendBitmap(bitmap_, ToPixels(center.x) - picture.width / 2,
              ToPixels(center.y) - picture.height / 2, picture);
}

int Drawing::ToPixels(float length) const { return RoundToInt(length * bitmap_.width / kSheet); }

SpritePainter Drawn(std::function<void(Drawing&)> draw) {
  return [draw = std::move(draw)](int pixels) {
    Drawing drawing(pixels);
    draw(drawing);
    return drawing.Result();
  };
}

}  // namespace dunholt
