/*
 * Drives the game for tests through one script object that holds the playthrough. Values that a
 * script prints go through a callback into printed_, which Play clears first and returns as a
 * copy. TearDown stops a game that is still running before it checks the log.
 */
#include "support/game_test.h"

#include <sstream>

#include "engine/scene/scenes.h"
#include "framework/events/game_play_event.h"
#include "playtest/saved_game.h"
#include "stock/placement/shelf_movement.h"

namespace dunholt {

void PrintTo(const Json& value, std::ostream* out) { *out << value.Dump(); }

// The callback writes to printed_, which is declared before script_ and so is built first and
// destroyed last.
GameTest::GameTest() : script_({}, [this](const Json& value) { printed_.push_back(value); }) {}

void GameTest::TearDown() {
  if (Run().IsRunning()) Kill();
  Run().CheckLog();
}

SceneObject& GameTest::LaunchEmpty() {
  Run().Start("");
  return Scenes::Root();
}

void GameTest::LaunchScene(const std::string& name) {
  Run().Start(name);
  StepFrames();
}

bool GameTest::HandTakes(ShelfMovement& movement, Vec3 at, float yaw) {
  Tracked listener;
  bool taken = true;
  GamePlayEvent::ValidPosition.Subscribe(listener, [&taken](bool valid) { taken = valid; });
  SceneObject& object = movement.Object();
  movement.OnStartMovement(true);
  object.SetPosition(at + kUp * movement.height);
  object.SetRotation(FromYaw(yaw));
  // At 60 frames a second this is a little over three frames, in which the spot is judged before
  // the move ends.
  StepSeconds(0.06);
  movement.OnEndMovement();
  return taken;
}

std::vector<Json> GameTest::Play(std::string_view lines) {
  printed_.clear();
  std::istringstream stream{std::string(lines)};
  script_.Run(stream, "script");
  return printed_;
}

std::string GameTest::PlayError(std::string_view lines) {
  try {
    Play(lines);
    return "";
  } catch (const std::exception& error) {
    return error.what();
  }
}

Json GameTest::Saved(std::string_view pointer) { return playtest::SavedValue(Run(), pointer); }

}  // namespace dunholt
