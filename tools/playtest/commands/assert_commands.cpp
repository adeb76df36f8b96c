// Commands that fail the script when the game is not as they say.
#include "engine/core/log.h"
#include "playtest/hearing.h"
#include "playtest/saved_game.h"
#include "playtest/script.h"

namespace dunholt::playtest {
namespace {

std::partial_ordering Order(const Json& a, const Json& b) {
  if (a.IsWhole() && b.IsWhole()) return a.AsInt64() <=> b.AsInt64();
  if (a.IsNumber() && b.IsNumber()) return a.AsDouble() <=> b.AsDouble();
  if (a.IsText() && b.IsText()) return a.AsText() <=> b.AsText();
  Fail("{} and {} have no order", a.Dump(), b.Dump());
}

bool Holds(const Json& a, const std::string& relation, const Json& b) {
  if (relation == "==") return a == b;
  if (relation == "!=") return a != b;
  if (relation == "<") return Order(a, b) < 0;
  if (relation == "<=") return Order(a, b) <= 0;
  if (relation == ">") return Order(a, b) > 0;
  if (relation == ">=") return Order(a, b) >= 0;
  Fail("unknown comparison \"{}\"", relation);
}

void Expect(Script& script, const Line& line) {
  const Json actual = SavedValue(script.run, line.Word(0));
  if (!Holds(actual, line.Word(1), line.Value(2))) Fail("it is {}", actual.Dump());
}

void See(Script&, const Line& line) {
  if (!FindText(line.Text(0))) Fail("no text on the screen says so{}", SuggestText(line.Text(0)));
}

void Unseen(Script&, const Line& line) {
  if (const auto seen = FindText(line.Text(0))) Fail("{} says \"{}\"", seen->path, seen->text);
}

void Heard(Script&, const Line& line) {
  if (!TakeHeardClip(line.Word(0))) Fail("it has not been played");
}

void Allow(Script& script, const Line& line) { script.run.Allow(line.Text(0)); }

}  // namespace

std::vector<Command> AssertCommands() {
  using enum Command::When;
  return {
      {"expect POINTER ==|!=|<|<=|>|>= JSON", Always, Expect},
      {"see TEXT", Running, See},
      {"unseen TEXT", Running, Unseen},
      {"heard KEY", Running, Heard},
      {"allow TEXT", Always, Allow},
  };
}

}  // namespace dunholt::playtest
