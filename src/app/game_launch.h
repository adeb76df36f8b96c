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
  // Opens the profile and builds the scene. Throws for an unknown scene. When another copy of the
  // game holds the profile, it leaves the profile alone and shows only why it cannot start.
  explicit GameLaunch(const LaunchOptions& options);

  // Why the game did not start, in a line for the terminal; empty when it did.
  const std::string& Refusal() const { return refusal_; }

  // One frame, without drawing. In the background only the clock moves.
  void Step(float seconds);
  void SetFocused(bool focused);
  // The game loses the focus before it goes to the background.
  void SetPaused(bool paused);
  // The window's close button. False when the game asks the player first; Quit follows then when
  // WantsToEnd says so.
  bool RequestClose();
  bool WantsToEnd() const;
  // Lets the game save. No frame may follow.
  void Quit();

  bool IsPaused() const { return paused_; }

 private:
  // Leaves the profile alone, and shows only why the game cannot start on it.
  void Refuse(const std::filesystem::path& profile, const std::string& holder);

  std::string refusal_;
  World world_;
  bool focused_ = true;
  bool paused_ = false;
};

}  // namespace dunholt
