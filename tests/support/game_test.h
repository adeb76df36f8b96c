// The fixture for tests of the game: a fresh profile, a fixed clock and seed, and frames of 1/60 s.
// Any logged error that was not allowed fails the test.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "playtest/script.h"

namespace dunholt {

class ShelfMovement;

void PrintTo(const Json& value, std::ostream* out);

class GameTest : public testing::Test {
 protected:
  GameTest();
  void TearDown() override;

  // A world with nothing in it, and the top of its scene.
  SceneObject& LaunchEmpty();
  // Returns when the scene has been built and has run one frame.
  void LaunchScene(const std::string& name);
  // Through the start-up scenes, until the first screen takes input.
  void LaunchGame() { Run().Launch(kFirstScene); }
  // Quit saves and Kill does not. Another launch may follow, on the same profile.
  void Quit() { Run().Quit(); }
  void Kill() { Run().Kill(); }

  void StepFrames(int frames = 1) { Run().Step(frames); }
  void StepSeconds(double seconds) { Run().Wait(seconds); }
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds = 10) {
    return Run().WaitUntil(condition, seconds);
  }

  // Runs lines of a playtest script and returns what they printed. One that fails ends the test.
  std::vector<Json> Play(std::string_view lines);
  // Why the lines failed; empty when they held.
  std::string PlayError(std::string_view lines);
  // By JSON pointer into the save document.
  Json Saved(std::string_view pointer);
  void AllowError(std::string text) { Run().Allow(std::move(text)); }

  // Whether the placing hand would put the movable down at `at` on the ground, turned `yaw`, once
  // the spot has been judged. As the placing panel hears it, a move starts on a free spot and each
  // change is reported; the object's own last report may be from an earlier move. The move ends.
  bool HandTakes(ShelfMovement& movement, Vec3 at, float yaw);

  const std::filesystem::path& Profile() { return Run().Options().profile; }
  playtest::Playthrough& Run() { return script_.run; }
  playtest::Player& Fingers() { return script_.player; }

 private:
  std::vector<Json> printed_;
  playtest::Script script_;
};

}  // namespace dunholt
