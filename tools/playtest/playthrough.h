// The game without a window: a profile, any number of launches, fixed frames, and a watch on the
// log. Whatever does not hold throws, saying why.
#pragma once

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game_launch.h"
#include "engine/platform/folders.h"
#include "engine/platform/screen.h"

namespace dunholt::playtest {

inline constexpr float kFrameSeconds = 1.f / 60;

struct PlaythroughOptions {
  // A fresh temporary one when empty.
  std::filesystem::path profile;
  std::string scene = kFirstScene;
  std::uint64_t seed = 1;
  glm::ivec2 size{Screen::kDefaultWidth, Screen::kDefaultHeight};
  std::string now = "2026-03-05T10:00:00Z";
  // Plays through the default sound device.
  bool sound = false;
  // When set, every `traceEvery`th frame writes a line there: its number and the hash of the game's
  // state. At the frame `traceDetail` every object's pose follows, to show where two runs went
  // apart. A hash costs a few milliseconds in the full store.
  std::filesystem::path trace;
  int traceEvery = 1;
  std::int64_t traceDetail = -1;
  // Runs after each frame; a test slows the frames down with it.
  std::function<void()> afterEachFrame;
};

// Thrown for an unexpected error in the game's log, unlike a touch that could not be made.
struct LoggedError : std::runtime_error {
  using runtime_error::runtime_error;
};

class Playthrough : public Tracked {
 public:
  explicit Playthrough(PlaythroughOptions options = {});
  // Kills a game that is still running.
  ~Playthrough() override;

  const PlaythroughOptions& Options() const { return options_; }

  // Returns as soon as the scene is built; an empty name gives an empty world.
  void Start(const std::string& scene);
  // Returns once the first screen takes input. A scene other than the first one need not have any.
  void Launch(const std::string& scene);
  void Quit();
  // The window's close button: a quit, unless the game asks the player first.
  void Close();
  void Kill();
  bool IsRunning() const { return game_ != nullptr; }
  void RequireRunning() const;
  GameLaunch& Game();

  // These stop at an unexpected error in the log, and when the game has ended itself (the player
  // said so in a dialog), which quits it.
  void Step(int frames = 1);
  void Wait(double seconds);
  // False when the condition did not come true in time.
  bool WaitUntil(const std::function<bool()>& condition, double seconds);

  // From now on, logged errors that contain the text are expected.
  void Allow(std::string text) { allowed_.push_back(std::move(text)); }
  // Throws for the unexpected errors since the last check.
  void CheckLog();

  // The processor time of each frame since the last call, in milliseconds.
  std::vector<float> TakeFrameTimes() { return std::exchange(frameTimes_, {}); }

 private:
  void Trace();

  std::optional<TemporaryFolder> temporaryProfile_;
  PlaythroughOptions options_;
  std::vector<std::string> allowed_;
  std::vector<std::string> errors_;
  std::vector<float> frameTimes_;
  std::ofstream trace_;
  std::unique_ptr<GameLaunch> game_;
  bool hasEndedItself_ = false;
};

// The whole frames that are nearest to that long.
int FramesIn(double seconds);

}  // namespace dunholt::playtest
