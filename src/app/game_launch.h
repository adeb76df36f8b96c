// One launch of the game, from its first scene to its end: the same under the window, the scripted
// player and the tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/scene/world.h"

namespace dunholt {

inline constexpr const char* kFirstScene = "FirstLoading";

struct LaunchOptions {
  std::filesystem::path profile;
  // Empty for a world with nothing in it.
  std::string scene = kFirstScene;
  std::uint64_t seed = 1;
  bool sound = false;
};

// Destroying it without Quit is a kill: nothing is saved.
class GameLaunch {
 public:
  // Opens the profile and builds the scene. Throws for an unknown scene.
  explicit GameLaunch(const LaunchOptions& options);

  // One frame, without drawing. In the background only the clock moves.
  void Step(float seconds);
  void SetFocused(bool focused);
  // The game loses the focus before it goes to the background.
  void SetPaused(bool paused);
  // Lets the game save. No frame may follow.
  void Quit();

  bool IsPaused() const { return paused_; }

 private:
  World world_;
  bool focused_ = true;
  bool paused_ = false;
};

}  // namespace dunholt
