/*
 * Holds one shared FrameTimer that Advance moves on by a frame and the Time functions read or
 * adjust. A new scale or hold shows in delta and now only after the next Advance.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/frame_timer.h"

namespace dunholt {
namespace {
FrameTimer timer;
}

FrameTimer& FrameTimer::Current() { return timer; }

void FrameTimer::Advance(float realSeconds) {
  realDelta = std::clamp(realSeconds, 0.f, Time::kLongestFrame);
  delta = holds > 0 ? 0 : realDelta * scale;
  realNow += realDelta;
  now += delta;
  ++frame;
}

namespace Time {

float Delta() { return timer.delta; }
float RealDelta() { return timer.realDelta; }
double Now() { return timer.now; }
double RealNow() { return timer.realNow; }
std::int64_t FrameCount() { return timer.frame; }
float Scale() { return timer.scale; }
void SetScale(float scale) { timer.scale = std::max(scale, 0.f); }
void Hold() { ++timer.holds; }
// Surplus releases stop at 0, so they cannot cancel a later Hold.
void Release() { timer.holds = std::max(timer.holds - 1, 0); }

}  // namespace Time
}  // namespace dunholt
