#include "app/game_launch.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/platform/folders.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "framework/layers.h"

namespace dunholt {

GameLaunch::GameLaunch(const LaunchOptions& options) {
  Folders::SetProfile(options.profile);
  OpenPreferences(options.profile);
  Random::Seed(options.seed);
  layers::SetUpCollisions();
  if (options.sound) Audio::OpenDevice();
  if (options.scene.empty()) return;
  Scenes::Load(options.scene);
  world_.Step(0);
}

void GameLaunch::Step(float seconds) {
  Clock::Advance(seconds);
  if (!paused_) world_.Step(seconds);
}

void GameLaunch::SetFocused(bool focused) {
  if (std::exchange(focused_, focused) == focused) return;
  if (!focused) InputFeed::CancelAll();
  world_.SetFocused(focused);
}

void GameLaunch::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  if (paused) SetFocused(false);
  Audio::SetSuspended(paused);
  world_.SetPaused(paused);
}

void GameLaunch::Quit() {
  SetFocused(false);
  world_.Quit();
}

}  // namespace dunholt
