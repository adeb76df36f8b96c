/*
 * Keeps the size and density of the drawing surface, and the pacing of frames, in file-level
 * state. Whoever owns the surface calls Resize, and the getters read back what it stored.
 */
#include "engine/platform/screen.h"

#include <algorithm>

#include "engine/core/launch_state.h"

namespace dunholt::Screen {
namespace {

struct Pacing {
  int frameCap = 60;
  bool verticalSync = true;
};

int screenWidth = kDefaultWidth;
int screenHeight = kDefaultHeight;
float screenDpi = kDefaultDpi;
LaunchState<Pacing> pacing;

}  // namespace

int Width() { return screenWidth; }
int Height() { return screenHeight; }
Vec2 Size() { return Vec2(screenWidth, screenHeight); }
float Aspect() { return Size().x / Size().y; }
float Dpi() { return screenDpi; }

Event<>& Resized() {
  static Event<> resized;
  return resized;
}

void Resize(int width, int height, float dpi) {
  const Vec2 before = Size();
  // At least 1, so that Aspect never divides by zero.
  screenWidth = std::max(width, 1);
  screenHeight = std::max(height, 1);
  screenDpi = dpi;
  // Raised once all three values are stored, so listeners read the new ones; a change of dpi alone
  // raises nothing.
  if (Size() != before) Resized().Raise();
}

int FrameCap() { return pacing->frameCap; }
void SetFrameCap(int framesPerSecond) { pacing->frameCap = std::max(framesPerSecond, 0); }
bool VerticalSync() { return pacing->verticalSync; }
void SetVerticalSync(bool on) { pacing->verticalSync = on; }

}  // namespace dunholt::Screen
