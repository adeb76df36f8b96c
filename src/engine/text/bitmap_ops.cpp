/*
 * Blends and resizes pictures whose bytes hold straight alpha. The arithmetic runs on
 * premultiplied colours, and Store converts each result back to straight bytes. Resizing works out
 * the filter weights per axis once, then combines them for every target pixel.
 */
#include "engine/text/bitmap_ops.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace dunholt {
namespace {

Vec4 Premultiplied(Color color) { return {Vec3(color.r, color.g, color.b) * color.a, color.a}; }

void Store(Bitmap& target, int x, int y, Vec4 premultiplied) {
  // Avoids dividing by zero; the target pixel keeps its old bytes.
  if (premultiplied.a <= 0) return;
  const Vec4 straight(Vec3(premultiplied) / premultiplied.a, premultiplied.a);
  std::uint8_t* pixel = target.Pixel(x, y);
  for (int i = 0; i < 4; ++i)
    pixel[i] = static_cast<std::uint8_t>(Clamp01(straight[i]) * 255 + .5f);
}

struct Tap {
  int index;
  float weight;
};

// For each target pixel of an axis, the source pixels under a tent filter.
std::vector<std::vector<Tap>> Taps(int from, int to) {
  const float step = static_cast<float>(from) / to;
  // Enlarging keeps a reach of 1, which is linear interpolation; shrinking widens it so that
  // source pixels are not skipped. Halving has step 2 and reach 1.5: target 0 centres on 0.5, and
  // sources 0 and 1 get half the weight each.
  const float reach = std::max(1.f, step * 0.75f);
  std::vector<std::vector<Tap>> all(to);
  for (int i = 0; i < to; ++i) {
    const float center = (i + 0.5f) * step - 0.5f;
    float sum = 0;
    for (int j = static_cast<int>(std::ceil(center - reach)); j <= center + reach; ++j) {
      const float weight = 1 - std::abs(j - center) / reach;
      // Past the border the edge pixel is repeated.
      all[i].push_back({std::clamp(j, 0, from - 1), weight});
      sum += weight;
    }
    // Weights that add up to 1 keep an even area at its brightness.
    for (Tap& tap : all[i]) tap.weight /= sum;
  }
  return all;
}

}  // namespace

void BlendPixel(Bitmap& target, int x, int y, Color color) {
  if (color.a <= 0 || x < 0 || y < 0 || x >= target.width || y >= target.height) return;
  // Half-transparent white over opaque black gives 0.5 + 0 * 0.5 = 0.5 grey, with alpha 0.5 + 1 *
  // 0.5 = 1.
  Store(target, x, y, Premultiplied(color) + Premultiplied(target.At(x, y)) * (1 - color.a));
}

void BlendBitmap(Bitmap& target, int x, int y, const Bitmap& source) {
  for (int row = 0; row < source.height; ++row) {
    for (int column = 0; column < source.width; ++column) {
      BlendPixel(target, x + column, y + row, source.At(column, row));
    }
  }
}

Bitmap Resized(const Bitmap& source, int width, int height) {
  Bitmap result = Bitmap::Sized(width, height);
  if (source.rgba.empty() || result.rgba.empty()) return result;
  const auto columns = Taps(source.width, width);
  const auto rows = Taps(source.height, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Vec4 sum(0);
      for (const Tap& row : rows[y]) {
        for (const Tap& column : columns[x]) {
          // Weighting by alpha keeps the hidden colour of transparent pixels from bleeding into
          // the edges.
          sum += Premultiplied(source.At(column.index, row.index)) * (row.weight * column.weight);
        }
      }
      Store(result, x, y, sum);
    }
  }
  return result;
}

}  // namespace dunholt
