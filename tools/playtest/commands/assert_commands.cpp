// Commands that fail the script when the game is not as they say.
#include <fmt/ranges.h>

#include "engine/core/log.h"
#include "playtest/hearing.h"
#include "playtest/name_pattern.h"
#include "playtest/reading.h"
#include "playtest/saved_game.h"
#include "playtest/script.h"
#include "playtest/sight.h"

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
  if (!FindSeenText(line.Text(0))) {
    Fail("no text in sight says so{}", SuggestSeenText(line.Text(0)));
  }
}

void Unseen(Script&, const Line& line) {
  if (const auto seen = FindSeenText(line.Text(0))) {
    Fail("{} says \"{}\"", seen->path, seen->text);
  }
}

// Why the widget or object of that name is in sight, or nothing when it is not.
std::optional<std::string> WhyInSight(std::string_view name) {
  for (const Ui::VisibleWidget& match : MatchWidgets(name)) {
    if (!IsCovered(*match.widget)) return fmt::format("{} is in sight", match.path);
  }
  const NamePattern pattern(name);
  for (const Ref<SceneObject>& object : pattern.Narrow(AllMatches(pattern))) {
    if (!object->Get<Widget>() && IsInSight(*object)) {
      return fmt::format("{} is in sight", object->Path());
    }
  }
  return std::nullopt;
}

void Hidden(Script&, const Line& line) {
  if (const auto why = WhyInSight(line.Word(0))) Fail("{}", *why);
}

void CheckUncovered(const SceneObject* root) {
  const std::vector<Covering> coverings = FindCoverings(root);
  if (coverings.empty()) return;
  std::vector<std::string> lines;
  for (const Covering& covering : coverings) {
    lines.push_back(fmt::format("\"{}\" ({}) is covered by {}", covering.text.text,
                                covering.text.path, covering.by));
  }
  Fail("{}", fmt::join(lines, "; "));
}

void Uncovered(Script&, const Line& line) {
  if (line.Count() == 0) return CheckUncovered(nullptr);
  const std::vector<Ui::VisibleWidget> matches = MatchWidgets(line.Word(0));
  if (matches.empty()) Fail("{}", WhyNotReady(line.Word(0)));
  CheckUncovered(&matches.front().widget->Object());
}

void Watch(Script& script, const Line& line) {
  if (line.Word(0) != "uncovered") Fail("only uncovered can be watched");
  script.watches.emplace_back([] { CheckUncovered(nullptr); });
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
      {"hidden WIDGET|OBJECT", Running, Hidden},
      {"uncovered [WIDGET]", Running, Uncovered},
      {"watch uncovered", Always, Watch},
      {"heard KEY", Running, Heard},
      {"allow TEXT", Always, Allow},
  };
}

}  // namespace dunholt::playtest
