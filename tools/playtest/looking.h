// Turns the view by dragging a free part of the screen. It knows nothing of the game's look
// control: it learns from a small trial drag how far and how lazily the camera follows.
#pragma once

#include <functional>

#include "playtest/playthrough.h"

namespace dunholt::playtest {

// Ends with the middle of the screen on the point, which may move. Says false when the view does
// not follow the finger, or not that far.
bool LookAt(Playthrough& run, const std::function<Vec3()>& point);
// Where a finger meets no widget, near the middle of the screen. Throws when all is covered.
Vec2 FreeScreenPoint();

}  // namespace dunholt::playtest
