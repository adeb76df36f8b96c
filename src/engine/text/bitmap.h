// A picture in memory.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"

namespace dunholt {

// Four bytes a pixel (red, green, blue, alpha), colours premultiplied by alpha, top row first.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int columns, int rows)
      : width(columns), height(rows), rgba(static_cast<std::size_t>(columns * rows) * 4) {}

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  bool IsEmpty() const { return rgba.empty(); }
  std::uint8_t* At(int x, int y) { return &rgba[static_cast<std::size_t>(y * width + x) * 4]; }
  const std::uint8_t* At(int x, int y) const {
    return &rgba[static_cast<std::size_t>(y * width + x) * 4];
  }

  // Lays a colour (straight alpha) over one pixel.
  void Blend(int x, int y, Color color);
  // Lays another picture over this one, with its top left corner at x, y.
  void Blend(int x, int y, const Bitmap& other);
  Bitmap Resized(int columns, int rows) const;
};

}  // namespace dunholt
