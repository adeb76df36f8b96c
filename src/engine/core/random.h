// The one seeded source of chance. Its sequence is the same on every platform.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/math.h"

namespace dunholt {

// A generator of its own, for looks (particles, scenery) that must not disturb the game's draws.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 1);

  std::uint32_t Next();
  // min <= result < max; min when the range is empty.
  int Range(int min, int max);
  float Range(float min, float max);
  // 0 <= result < 1.
  float Value();
  Vec2 InsideCircle();
  Vec3 InsideSphere();
  // Where the sequence stands: two sources that have made the same draws are equal.
  std::uint64_t State() const { return state_; }

 private:
  std::uint64_t state_ = 0;
};

namespace Random {

void Seed(std::uint64_t seed);
// min <= result < max; min when the range is empty.
int Range(int min, int max);
float Range(float min, float max);
float Value();
Vec2 InsideCircle();
Vec3 InsideSphere();
// Of the game's source, for telling whether two runs have drawn alike.
std::uint64_t State();

// An index below count; throws when count is 0.
std::size_t Index(std::size_t count);

template <class List>
auto& Pick(List&& list) {
  return list[Index(std::size(list))];
}

template <class List>
void Shuffle(List& list) {
  for (std::size_t n = std::size(list); n > 1; --n) std::swap(list[Index(n)], list[n - 1]);
}

}  // namespace Random
}  // namespace dunholt
