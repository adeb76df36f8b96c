// Commands that start and stop the game and let time pass.
#include "engine/core/clock.h"
#include "playtest/script.h"

namespace dunholt::playtest {
namespace {

// Seconds that `until` waits when the script names no limit.
constexpr double kDefaultPatience = 10;
// Seconds, as a bound in both directions; 1e11 is roughly 3,169 years.
constexpr double kLongestJump = 1e11;

// With no argument the scene comes from the options, which `--scene` sets.
void Launch(Script& script, const Line& line) {
  script.run.Launch(line.Count() > 0 ? line.Word(0) : script.run.Options().scene);
}

void Start(Script& script, const Line& line) {
  script.run.Start(line.Count() > 0 ? line.Word(0) : script.run.Options().scene);
}

void Pause(Script& script, const Line&) { script.run.Game().SetPaused(true); }

// Sets the focus as well as clearing the pause, so it also brings back a game that had lost its
// focus.
void Resume(Script& script, const Line&) {
  script.run.Game().SetPaused(false);
  script.run.Game().SetFocused(true);
}

void Quit(Script& script, const Line&) { script.run.Quit(); }

void Close(Script& script, const Line&) { script.run.Close(); }

void Kill(Script& script, const Line&) { script.run.Kill(); }

// Needs no Script and steps no frame itself, which is why it can be listed as Always and be used
// before a launch.
void MoveClock(Script&, const Line& line) {
  Clock::Advance(line.Number(0, -kLongestJump, kLongestJump));
}

void Wait(Script& script, const Line& line) { script.run.Wait(line.Seconds(0)); }

void Until(Script& script, const Line& line) {
  script.player.WaitFor(line.Word(0), line.Count() > 1 ? line.Seconds(1) : kDefaultPatience);
}

}  // namespace

// The middle field tells in which state of the game a command may be used.
std::vector<Command> LifeCommands() {
  using enum Command::When;
  return {
      {"launch [SCENE]", Stopped, Launch},
      {"start [SCENE]", Stopped, Start},
      {"pause", Running, Pause},
      {"resume", Running, Resume},
      {"quit", Running, Quit},
      {"close", Running, Close},
      {"kill", Running, Kill},
      {"clock +SECONDS", Always, MoveClock},
      {"wait SECONDS", Running, Wait},
      {"until WIDGET [SECONDS]", Running, Until},
  };
}

}  // namespace dunholt::playtest
