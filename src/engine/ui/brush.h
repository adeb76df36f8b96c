// How widget parts become triangles. Nothing here touches GL.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/ui/image.h"

namespace dunholt {

struct Glyph;

// What a widget inherits from those above it.
struct PaintStyle {
  Color tint = kWhite;
  // Multiplies shapes only, so that letters and pictures stay clear on a pressed button.
  Color shapeTint = kWhite;
  bool grey = false;
  // How far a pressed control has sunk, in units.
  float sink = 0;
  bool touchable = true;
  // In the space of the triangles.
  Rect clip{Vec2(-1e5f), Vec2(1e5f)};
  // Set by a part to narrow the clip to its widget.
  bool clipsHere = false;

  // The style of `widget`, which lies in a widget of this style. `toMesh` leads from its own space.
  PaintStyle Within(Widget& widget, const Mat4& toMesh) const;
};

// The smallest rectangle around the transformed one.
Rect Transformed(const Rect& rect, const Mat4& matrix);
Rect Intersection(const Rect& a, const Rect& b);

struct UiVertex {
  // The shader knows these by number.
  enum class Kind { Shape, Letter, Picture };

  Vec3 position;
  // Texels; for a shape, units from its middle.
  Vec2 at;
  std::array<std::uint8_t, 4> color;
  std::array<std::uint8_t, 4> borderColor;
  // Half width, half height, top radius, bottom radius.
  Vec4 shape;
  // Kind, border or boldness, blur, greyness.
  Vec4 options;
  // How far inside each side of the clip.
  Vec4 clip;
};

// Four vertices make a quad.
struct UiMesh {
  struct ForeignQuad {
    std::size_t firstVertex;
    RawImage::Source texture;
  };

  std::vector<UiVertex> vertices;
  // The quads that do not use the atlas.
  std::vector<ForeignQuad> foreign;
  // Of the vertices around the origin, and the heights of the highest and the lowest of them.
  float radius = 0;
  float top = 0;
  float bottom = 0;
  int atlasGeneration = -1;
};

struct RoundedBox {
  Rect rect;
  float topRadius = 0;
  float bottomRadius = 0;
  Color top = kWhite;
  Color bottom = top;
  float border = 0;
  Color borderColor = kClear;
  float blur = 0;
  // A part that something opaque will cover, and that need not be filled.
  Rect covered;
};

// All rectangles are in the space of the widget that is being painted.
class Brush {
 public:
  Brush(UiMesh& mesh, const Mat4& worldToMesh, float pixelsPerUnit)
      : mesh_(mesh), worldToMesh_(worldToMesh), pixelsPerUnit_(pixelsPerUnit) {}

  // Paints the widget's parts, then its children.
  void PaintTree(Widget& widget, const PaintStyle& inherited);

  float Sink() const { return style_.sink; }

  // These four hold for the rest of the part's painting.
  void CutTo(const Rect& rect) { cut_ = rect; }
  // A slice from twelve o'clock, clockwise for a positive share of the circle.
  void CutSlice(float share) { slice_ = share; }
  void SetLocalTransform(const Mat4& transform) { toMesh_ = widgetToMesh_ * transform; }

  void DrawBox(const RoundedBox& box);
  void DrawSprite(const Sprite& sprite, Rect rect, Color color, bool keepAspect);
  // `boldness` widens a letter on all sides, in units.
  void DrawGlyph(const Glyph& glyph, Vec2 pen, float fontSize, Color color, float boldness);
  void DrawTexture(const RawImage::Source& texture, const Rect& rect, Color color);

 private:
  struct Patch;

  void Add(const Patch& patch);
  void AddSlice(const Patch& patch);
  void AddQuad(const Patch& patch, const std::array<Vec2, 4>& corners);

  UiMesh& mesh_;
  Mat4 worldToMesh_;
  float pixelsPerUnit_;
  Mat4 widgetToMesh_{1};
  Mat4 toMesh_{1};
  PaintStyle style_;
  std::optional<Rect> cut_;
  std::optional<float> slice_;
};

}  // namespace dunholt
