// The command line of the game; data/usage.txt describes it.
#pragma once

#include <optional>
#include <string_view>

#include "app/game_launch.h"
#include "engine/platform/window.h"

namespace dunholt {

struct GameOptions {
  LaunchOptions launch;
  WindowOptions window;
  bool verbose = false;
  bool help = false;
};

// Both throw one line that names what is wrong.
GameOptions ParseGameOptions(int argc, const char* const* argv);
// "1280x720".
glm::ivec2 ParseScreenSize(const std::string& text);

}  // namespace dunholt
