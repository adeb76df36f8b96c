// A picture in memory: rows from the top, red, green, blue and straight alpha.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"

namespace dunholt {

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  // A clear picture.
  static Bitmap Sized(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
  }

  std::uint8_t* Pixel(int x, int y) { return &rgba[(std::size_t{1} * y * width + x) * 4]; }
  const std::uint8_t* Pixel(int x, int y) const {
    return &rgba[(std::size_t{1} * y * width + x) * 4];
  }
  Color At(int x, int y) const {
    const std::uint8_t* p = Pixel(x, y);
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
  }
};

}  // namespace dunholt
