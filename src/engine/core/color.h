// A colour as it is seen: sRGB components and straight alpha, each 0..1.
#pragma once

#include <cstdint>

namespace dunholt {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    // Shifts bind tighter than the masks, so 0xFF8000 gives r = 255/255 = 1, g = 128/255, about
    // 0.5, and b = 0. Bits above the lowest 24 are ignored.
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color Darker(float amount) const {
    return {r * (1 - amount), g * (1 - amount), b * (1 - amount), a};
  }
  // Covers the given part of the distance to white: 0.2 lightened by 0.5 becomes 0.6. Alpha stays.
  constexpr Color Lighter(float amount) const {
    return {r + (1 - r) * amount, g + (1 - g) * amount, b + (1 - b) * amount, a};
  }

  // These operators include alpha and clamp nothing, so sums and differences can leave 0..1.
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace dunholt
