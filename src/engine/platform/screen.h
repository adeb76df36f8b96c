// The surface that the game is drawn on, and how often it is drawn.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace dunholt::Screen {

inline constexpr int kDefaultWidth = 1280;
inline constexpr int kDefaultHeight = 720;
inline constexpr float kDefaultDpi = 96;

// In pixels, never zero.
int Width();
int Height();
Vec2 Size();
float Aspect();
float Dpi();
// Raised between frames.
Event<>& Resized();
// For whoever owns the surface: the window, the scripted player or a test.
void Resize(int width, int height, float dpi = kDefaultDpi);

// The most frames in a second, or 0 for no limit. Every launch starts at 60 with vertical sync.
int FrameCap();
void SetFrameCap(int framesPerSecond);
bool VerticalSync();
void SetVerticalSync(bool on);

}  // namespace dunholt::Screen
