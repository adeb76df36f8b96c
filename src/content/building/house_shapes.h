// Shapes that several stages of the house are made from.
#pragma once

#include "content/art/palette.h"
#include "content/building/house_plan.h"
#include "content/building/house_stages.h"

namespace dunholt::house_art {

inline constexpr Color kRoofTiles = Color::Hex(0xCF5F4A);
inline constexpr Color kWallPaint = Color::Hex(0xFDE7A6);
inline constexpr Color kShutters = Color::Hex(0x5B9BC4);

// A model that is made in the wall's own space.
inline Model OnWall(const house_plan::Wall& wall, Model model) {
  return [&wall, model](MeshBuilder& m) {
    m.At(wall.spot.position, wall.spot.yaw, [&] { model(m); });
  };
}

inline Model At(Vec3 position, float yaw, Model model) {
  return [=](MeshBuilder& m) { m.At(position, yaw, [&] { model(m); }); };
}

// The box over a rectangle of (x, y), `depth` thick about z = 0.
inline void Slab(MeshBuilder& m, const Rect& face, float depth, Paint paint) {
  m.Box({face.Center(), 0}, {face.Size(), depth}, paint);
}

// The box over an area (x, z) between two heights.
inline void Deck(MeshBuilder& m, const Rect& area, float bottom, float top, Paint paint) {
  m.Block({area.min.x, bottom, area.min.y}, {area.max.x, top, area.max.y}, paint);
}

// As much of `patch` as lies on `face`, facing +z.
inline void Patch(MeshBuilder& m, const Rect& face, const Rect& patch, float z, Paint paint) {
  const Rect part{glm::max(face.min, patch.min), glm::min(face.max, patch.max)};
  if (part.Size().x > 0 && part.Size().y > 0) m.Panel({part.Center(), z}, part.Size(), paint);
}

// A frame of boards just outside a rectangle of (x, y). A doorway has none along its foot.
inline void Surround(MeshBuilder& m, const Rect& hole, float width, float depth, Paint paint) {
  // It reaches into the hole, past the edges of the wall.
  constexpr float kLip = 0.03f;
  const Vec2 low = hole.min + kLip, high = hole.max - kLip;
  const float left = low.x - width, right = high.x + width;
  Slab(m, {{left, low.y}, {low.x, high.y}}, depth, paint);
  Slab(m, {{high.x, low.y}, {right, high.y}}, depth, paint);
  Slab(m, {{left, high.y}, {right, high.y + width}}, depth, paint);
  if (hole.min.y <= 0) return;
  Slab(m, {{left - 0.04f, low.y - width}, {right + 0.04f, low.y}}, depth + 0.08f, paint);
}

}  // namespace dunholt::house_art
