#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace dunholt {
namespace {

constexpr float kFar = 1e6f;

// Turns seeds into squared distances, one axis after the other. Nothing beyond `reach` matters, so
// a plain search is both short and quick.
void Spread(std::vector<float>& grid, int width, int height, int reach) {
  for (const bool alongX : {true, false}) {
    const std::vector<float> seeds = grid;
    const int stride = alongX ? 1 : width;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const int before = std::min(reach, alongX ? x : y);
        const int after = std::min(reach, (alongX ? width - x : height - y) - 1);
        const float* seed = &seeds[y * width + x];
        float best = kFar;
        for (int d = -before; d <= after; ++d) best = std::min(best, seed[d * stride] + d * d);
        grid[y * width + x] = best;
      }
    }
  }
}

}  // namespace

Bitmap DistanceField(const Bitmap& coverage, int spread) {
  Bitmap field = Bitmap::Sized(coverage.width + 2 * spread, coverage.height + 2 * spread);
  std::vector<float> outside(field.rgba.size() / 4, kFar);
  std::vector<float> inside(outside.size(), 0);
  for (int y = 0; y < coverage.height; ++y) {
    for (int x = 0; x < coverage.width; ++x) {
      const int covered = coverage.Pixel(x, y)[3];
      if (covered == 0) continue;
      // A partly covered pixel tells how far the edge is from its middle.
      const float edge = 0.5f - covered / 255.f;
      const int at = (y + spread) * field.width + x + spread;
      outside[at] = edge > 0 ? edge * edge : 0;
      inside[at] = covered == 255 ? kFar : (edge < 0 ? edge * edge : 0);
    }
  }
  Spread(outside, field.width, field.height, spread);
  Spread(inside, field.width, field.height, spread);
  std::ranges::fill(field.rgba, 255);
  for (std::size_t i = 0; i < outside.size(); ++i) {
    const float depth = std::sqrt(inside[i]) - std::sqrt(outside[i]);
    field.rgba[i * 4 + 3] =
        static_cast<std::uint8_t>(Clamp01(0.5f + depth / (2 * spread)) * 255 + .5f);
  }
  return field;
}

}  // namespace dunholt
