#include "app/game_launch.h"

#include "content/shell/startup.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/folders.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/text/localisation.h"
#include "framework/layers.h"

namespace dunholt {

GameLaunch::GameLaunch(const LaunchOptions& options) {
  Folders::SetProfile(options.profile);
  // Two copies on one profile saved over each other every 20 s.
  auto lock = std::make_unique<ProfileLock>(options.profile);
  if (!lock->IsTaken()) {
    Refuse(options.profile, lock->Holder());
    return;
  }
  OpenPreferences(options.profile, std::move(lock));
  Random::Seed(options.seed);
  layers::SetUpCollisions();
  if (options.sound) Audio::OpenDevice();
  if (options.scene.empty()) return;
  Scenes::Load(options.scene);
  world_.Step(0);
}

void GameLaunch::Refuse(const std::filesystem::path& profile, const std::string& holder) {
  refusal_ =
      fmt::format("the profile {} is in use by another copy of the game{}; close that one first",
                  profile.string(), holder.empty() ? "" : " (process " + holder + ")");
  Log::Info("Not started: {}", refusal_);
  // The refusal speaks the language of the game on that profile, read from its store: the
  // default language would answer a player who chose another in words he may not read.
  if (const std::optional<std::string> language =
          PeekPreference(profile, Localisation::kLanguageKey)) {
    Preferences().SetString(Localisation::kLanguageKey, *language);
  }
  Scenes::Load(kProfileInUseScene);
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

bool GameLaunch::RequestClose() { return Application::RequestClose(); }

bool GameLaunch::WantsToEnd() const { return Application::QuitRequested(); }

void GameLaunch::Quit() {
  SetFocused(false);
  world_.Quit();
}

}  // namespace dunholt
