/*
 * Walks a tree of widgets and turns what their parts draw into quads. PaintTree settles a widget's
 * style and matrix, lets its parts call the Draw methods, then descends to the children. The Draw
 * methods describe a patch, Add drops it if it is invisible or outside the clip and otherwise
 * trims it, and AddQuad writes the vertices. The clip travels in them as distances, so that the
 * shader can make the exact cut.
 */
#include "engine/ui/brush.h"

#include <algorithm>
#include <cmath>

#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"
#include "engine/ui/atlas.h"

namespace dunholt {
namespace {

// Room around a shape for its smoothed edge, in units.
constexpr float kEdgeMargin = 1.5f;
constexpr float kInvisible = 0.002f;
// In square units. For less, six more triangles cost more than the pixels that they spare.
constexpr float kSmallestHole = 15000;

// Clamping comes first, since a tint above 1 would overflow the byte. 0.5 becomes 128.
std::array<std::uint8_t, 4> Packed(Color color) {
  const auto byte = [](float value) {
    return static_cast<std::uint8_t>(Clamp01(value) * 255 + .5f);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// In order around the rectangle. The index buffer splits a quad between corners 0 and 2, and Add
// joins a patch to its hole corner by corner, so both rely on this order.
std::array<Vec2, 4> Corners(const Rect& rect) {
  return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

// The atlas's rows run downwards.
Rect Upright(const Rect& texels) {
  // The height comes out negative, which AddQuad's interpolation carries through: the lower edge
  // gets the picture's last row.
  return {{texels.min.x, texels.max.y}, {texels.max.x, texels.min.y}};
}

}  // namespace

Rect Transformed(const Rect& rect, const Mat4& matrix) {
  Rect result{Vec2(1e30f), Vec2(-1e30f)};
  for (const Vec2 corner : Corners(rect)) {
    const Vec2 point(matrix * Vec4(corner, 0, 1));
    result = {glm::min(result.min, point), glm::max(result.max, point)};
  }
  return result;
}

Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.min, b.min);
  // Rectangles that do not meet give an empty one, not a negative one: 0 to 10 and 20 to 30 yield
  // 20 to 20.
  return {min, glm::max(min, glm::min(a.max, b.max))};
}

PaintStyle PaintStyle::Within(Widget& widget, const Mat4& toMesh) const {
  PaintStyle style = *this;
  for (const Ref<WidgetPart>& part : widget.Parts()) {
    if (part && part->IsEnabled()) part->Restyle(style);
  }
  // Clearing the flag keeps the children from inheriting it and clipping to their own rectangles.
  // The new clip is cut from the inherited one, so it cannot reach beyond it.
  if (std::exchange(style.clipsHere, false)) {
    style.clip = Intersection(clip, Transformed(widget.PlacedRect(), toMesh));
  }
  return style;
}

struct Brush::Patch {
  UiVertex::Kind kind;
  Rect rect;
  // What `at` is at the rectangle's corners.
  Rect at;
  Color top;
  Color bottom = top;
  Color borderColor = kClear;
  Vec4 shape{0};
  float border = 0;
  float blur = 0;
  Rect covered;
};

void Brush::PaintTree(Widget& widget, const PaintStyle& inherited) {
  Mat4 toMesh = worldToMesh_ * widget.Object().WorldMatrix();
  const PaintStyle style = inherited.Within(widget, toMesh);
  if (style.tint.a < kInvisible) return;
  // Applied after Within, so the clip does not sink along. Children start from their own world
  // matrix, and sink by what the style hands down.
  toMesh[3] -= toMesh[1] * style.sink;
  for (const Ref<WidgetPart>& part : widget.Parts()) {
    if (!part || !part->IsEnabled()) continue;
    // Set anew for each part, so a cut, slice or local transform ends with the part that asked for
    // it.
    style_ = style;
    toMesh_ = widgetToMesh_ = toMesh;
    cut_.reset();
    slice_.reset();
    part->Paint(*this);
  }
  for (const Ref<Widget>& child : widget.ChildWidgets()) {
    if (child && child->IsSwitchedOn()) PaintTree(*child, style);
  }
}

void Brush::DrawBox(const RoundedBox& box) {
  const Vec2 half = box.rect.Size() / 2.f;
  const float largestRadius = std::min(half.x, half.y);
  if (largestRadius <= 0) return;
  // Other boxes need a wider quad for the smoothed edge: a half size of 50 by 20 without blur
  // reaches 51.5 by 21.5.
  const bool isSquare = box.topRadius == 0 && box.bottomRadius == 0 && box.blur == 0;
  const Vec2 reach = half + (isSquare ? 0 : box.blur + kEdgeMargin);
  // Square boxes are backdrops and panes, whose edges must not let the ground shine through.
  const Vec2 edge = isSquare && box.border == 0 ? half + kEdgeMargin : half;
  Add({.kind = UiVertex::Kind::Shape,
       .rect = {box.rect.Center() - reach, box.rect.Center() + reach},
       .at = {-reach, reach},
       .top = box.top * style_.shapeTint,
       .bottom = box.bottom * style_.shapeTint,
       .borderColor = box.borderColor * style_.shapeTint,
       .shape = {edge, std::min(box.topRadius, largestRadius),
                 std::min(box.bottomRadius, largestRadius)},
       .border = box.border,
       .blur = box.blur,
       .covered = box.covered});
}

void Brush::DrawSprite(const Sprite& sprite, Rect rect, Color color, bool keepAspect) {
  const Vec2 room = rect.Size();
  // Spares painting the pictures of a long list's unseen rows.
  if (room.x <= 0 || room.y <= 0 || !Transformed(rect, toMesh_).Overlaps(style_.clip)) return;
  const UiAtlas::Entry entry =
      UiAtlas::Get().FindSprite(sprite, std::max(room.x, room.y) * pixelsPerUnit_);
  if (entry.IsEmpty()) return;
  if (keepAspect) {
    // 128 by 64 texels in a room of 100 by 100 become 100 by 50, centred.
    const Vec2 size = entry.texels.Size();
    const Vec2 half = size * std::min(room.x / size.x, room.y / size.y) / 2.f;
    rect = {rect.Center() - half, rect.Center() + half};
  }
  Add({UiVertex::Kind::Picture, rect, Upright(entry.texels), color});
}

void Brush::DrawGlyph(const Glyph& glyph, Vec2 pen, float fontSize, Color color, float boldness) {
  const UiAtlas::Entry entry = UiAtlas::Get().FindGlyph(glyph.font, glyph.id);
  if (entry.IsEmpty()) return;
  pen += glyph.offset * fontSize;
  const Rect rect{pen + entry.box.min * fontSize, pen + entry.box.max * fontSize};
  if (Fonts::IsEmojiFont(glyph.font)) {
    Add({UiVertex::Kind::Picture, rect, Upright(entry.texels), kWhite.WithAlpha(color.a)});
    return;
  }
  // From units to texels: 1 at a font size of 24 is 2. The cap of 6.5 stays below the spread,
  // which keeps the shader's softness above zero.
  const float texels =
      std::min(boldness / fontSize * UiAtlas::kGlyphEm, UiAtlas::kGlyphSpread - 1.5f);
  Add({.kind = UiVertex::Kind::Letter,
       .rect = rect,
       .at = Upright(entry.texels),
       .top = color,
       .border = texels});
}

void Brush::DrawTexture(const RawImage::Source& texture, const Rect& rect, Color color) {
  const std::size_t first = mesh_.vertices.size();
  // The shader scales texels by the atlas's size, so these span 0 to 1 on a texture of whatever
  // size.
  const Rect whole{{0, 0}, {UiAtlas::kWidth, UiAtlas::kHeight}};
  Add({UiVertex::Kind::Picture, rect, whole, color});
  // Add may drop the patch, and an entry without vertices would put the texture on the next quad.
  if (mesh_.vertices.size() > first) mesh_.foreign.push_back({first, texture});
}

void Brush::Add(const Patch& patch) {
  if (std::max({patch.top.a, patch.bottom.a, patch.borderColor.a}) < kInvisible) return;
  if (!Transformed(patch.rect, toMesh_).Overlaps(style_.clip)) return;
  if (slice_) return AddSlice(patch);
  const Rect rect = cut_ ? Intersection(patch.rect, *cut_) : patch.rect;
  const Rect hole = Intersection(rect, patch.covered);
  // A hole of 100 by 100 is simply painted over, while one of 200 by 100 leaves a frame of four
  // quads.
  if (hole.Size().x * hole.Size().y < kSmallestHole) return AddQuad(patch, Corners(rect));
  const auto outer = Corners(rect), inner = Corners(hole);
  for (int i = 0, next = 1; i < 4; ++i, next = (i + 1) % 4) {
    AddQuad(patch, {outer[i], outer[next], inner[next], inner[i]});
  }
}

// A fan with one quad for each quarter that the slice reaches.
void Brush::AddSlice(const Patch& patch) {
  const Vec2 half = patch.rect.Size() / 2.f * Vec2(*slice_ < 0 ? -1 : 1, 1);
  const auto rim = [&](float turns) {
    const Vec2 direction(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
    // Dividing by the larger component pushes the direction out to the rectangle's edge: an eighth
    // of a turn gives (1, 1), the corner.
    return patch.rect.Center() +
           half * direction / std::max(std::abs(direction.x), std::abs(direction.y));
  };
  const float end = std::abs(*slice_);
  for (float from = 0; from < end; from += 0.25f) {
    // The point at an eighth takes in the corner. A share of 0.4 gives one quad from 0 to 0.25 and
    // one from 0.25 by way of 0.375 to 0.4.
    AddQuad(patch, {patch.rect.Center(), rim(from), rim(std::min(from + 0.125f, end)),
                    rim(std::min(from + 0.25f, end))});
  }
}

void Brush::AddQuad(const Patch& patch, const std::array<Vec2, 4>& corners) {
  for (const Vec2 corner : corners) {
    // Measured within the whole patch, so a cut or a slice shows its part of the picture or
    // gradient without stretching it.
    const Vec2 share = (corner - patch.rect.min) / patch.rect.Size();
    const Vec3 position(toMesh_ * Vec4(corner, 0, 1));
    const Vec2 flat(position);
    mesh_.vertices.push_back(
        {.position = position,
         .at = patch.at.min + patch.at.Size() * share,
         .color = Packed(Lerp(patch.bottom, patch.top, share.y) * style_.tint),
         .borderColor = Packed(patch.borderColor * style_.tint),
         .shape = patch.shape,
         .options = {static_cast<float>(patch.kind), patch.border, patch.blur, style_.grey},
         .clip = {flat - style_.clip.min, style_.clip.max - flat}});
    // A cheap upper bound of the distance from the origin: (3, 4) counts as 7 instead of 5.
    mesh_.radius = std::max(mesh_.radius, std::abs(flat.x) + std::abs(flat.y));
    mesh_.top = std::max(mesh_.top, flat.y);
    mesh_.bottom = std::min(mesh_.bottom, flat.y);
  }
}

}  // namespace dunholt
