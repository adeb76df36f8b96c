// The state behind the Time functions. Only the world writes it.
#pragma once

#include <cstdint>

namespace dunholt {

struct FrameTimer {
  static FrameTimer& Current();

  void Advance(float realSeconds);

  double now = 0;
  double realNow = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  int holds = 0;
  std::int64_t frame = 0;
};

}  // namespace dunholt
