// Frame time. Game time follows the time scale and real time does not; neither runs while the
// application is in the background. For dates see clock.h.
#pragma once

#include <cstdint>

namespace dunholt::Time {

inline constexpr float kPhysicsStep = 0.02f;
// A longer frame counts as this long, so that a stall does not fling everything ahead.
inline constexpr float kLongestFrame = 0.1f;

// Seconds since the last frame; kPhysicsStep inside a physics step.
float Delta();
float RealDelta();
// Seconds since the launch.
double Now();
double RealNow();
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);
// While held, game time stands still whatever the scale. Holds nest.
void Hold();
void Release();

}  // namespace dunholt::Time
