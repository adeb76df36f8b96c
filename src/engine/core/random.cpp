/*
 * Turns one advancing 64-bit state into integers, floats and points. Every draw goes through Next
 * and so shifts the results after it, and the functions in Random share a single source.
 */
#include "engine/core/random.h"

#include "engine/core/log.h"

namespace dunholt {

RandomSource::RandomSource(std::uint64_t seed) : state_(seed) {}

// SplitMix64: small, and well mixed even for seeds 1, 2, 3.
std::uint32_t RandomSource::Next() {
  std::uint64_t z = state_ += 0x9E3779B97F4A7C15u;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9u;
  z = (z ^ z >> 27) * 0x94D049BB133111EBu;
  return static_cast<std::uint32_t>((z ^ z >> 31) >> 32);
}

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since the span of two ints can overflow an int. For 0 to 6, a draw of 2^31
  // gives 2^31 * 6 / 2^32 = 3.
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() * count >> 32));
}

float RandomSource::Range(float min, float max) { return min + (max - min) * Value(); }

// Keeps 24 bits, which a float holds exactly, so the result cannot round up to 1.
float RandomSource::Value() { return static_cast<float>(Next() >> 8) / (1 << 24); }

Vec2 RandomSource::InsideCircle() {
  for (;;) {
    // Braces fix the order of the draws, x before y. Points outside the circle are drawn again.
    const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

Vec3 RandomSource::InsideSphere() {
  for (;;) {
    const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (SquaredLength(point) <= 1) return point;
  }
}

namespace Random {
namespace {
RandomSource source;
}

void Seed(std::uint64_t seed) { source = RandomSource(seed); }
int Range(int min, int max) { return source.Range(min, max); }
float Range(float min, float max) { return source.Range(min, max); }
float Value() { return source.Value(); }
Vec2 InsideCircle() { return source.InsideCircle(); }
Vec3 InsideSphere() { return source.InsideSphere(); }
std::uint64_t State() { return source.State(); }

std::size_t Index(std::size_t count) {
  // Range would answer 0 here, which is no valid index.
  if (count == 0) Fail("Cannot pick from an empty list");
  return static_cast<std::size_t>(Range(0, static_cast<int>(count)));
}

}  // namespace Random
}  // namespace dunholt
