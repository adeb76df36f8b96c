// Commands that act as a finger would.
#include "playtest/script.h"
#include "playtest/sight.h"

namespace dunholt::playtest {
namespace {

// Reads two neighbouring arguments, x at `index` and y after it, each bounded by the size of the
// screen.
Vec2 ScreenPoint(const Line& line, int index) {
  return Vec2(line.Number(index, 0, Screen::Width()), line.Number(index + 1, 0, Screen::Height()));
}

// Commands on widgets hand the name itself to the player, while those on scene objects look the
// object up here first.
void Tap(Script& script, const Line& line) { script.player.Tap(line.Word(0)); }

void Press(Script& script, const Line& line) { script.player.Press(line.Word(0)); }

void Release(Script& script, const Line&) { script.player.Release(); }

void Slide(Script& script, const Line& line) {
  script.player.Slide(line.Word(0), static_cast<float>(line.Number(1, 0, 1)));
}

void Scroll(Script& script, const Line& line) { script.player.ScrollTo(line.Word(0)); }

void Type(Script& script, const Line& line) { script.player.Type(line.Text(0)); }

// Arguments 0 and 1 are the start, 2 and 3 the end, and 4 the duration.
void Drag(Script& script, const Line& line) {
  script.player.Drag(ScreenPoint(line, 0), ScreenPoint(line, 2), line.Seconds(4));
}

// Each axis is bounded by itself, so `1 1` is accepted although its length is about 1.41.
void Stick(Script& script, const Line& line) {
  script.player.PushStick(Vec2(line.Number(0, -1, 1), line.Number(1, -1, 1)), line.Seconds(2));
}

// The lookup is finished before the player is called, so a lookup that throws causes no walking.
void Walk(Script& script, const Line& line) { script.player.WalkTo(FindObject(line.Word(0))); }

void Aim(Script& script, const Line& line) { script.player.AimAt(FindObject(line.Word(0))); }

void TouchObject(Script& script, const Line& line) {
  script.player.Touch(FindObject(line.Word(0)));
}

}  // namespace

// The words in each usage stand in the order of the indices that its handler reads; change both
// together.
std::vector<Command> TouchCommands() {
  using enum Command::When;
  return {
      {"tap WIDGET", Running, Tap},
      {"press WIDGET", Running, Press},
      {"release", Running, Release},
      {"slide WIDGET 0..1", Running, Slide},
      {"scroll WIDGET", Running, Scroll},
      {"type TEXT", Running, Type},
      {"drag X1 Y1 X2 Y2 SECONDS", Running, Drag},
      {"stick X Y SECONDS", Running, Stick},
      {"walk OBJECT", Running, Walk},
      {"aim OBJECT", Running, Aim},
      {"touch OBJECT", Running, TouchObject},
  };
}

}  // namespace dunholt::playtest
