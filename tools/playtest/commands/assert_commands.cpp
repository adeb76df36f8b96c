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

// Whole numbers are compared as integers first, because doubles cannot tell 9007199254740992 from
// 9007199254740993. A whole number against a fraction, such as 3 and 2.5, falls through to
// doubles. Text goes by its characters, so "10" comes before "9". Any other pairing fails the
// script.
std::partial_ordering Order(const Json& a, const Json& b) {
  if (a.IsWhole() && b.IsWhole()) return a.AsInt64() <=> b.AsInt64();
  if (a.IsNumber() && b.IsNumber()) return a.AsDouble() <=> b.AsDouble();
  if (a.IsText() && b.IsText()) return a.AsText() <=> b.AsText();
  Fail("{} and {} have no order", a.Dump(), b.Dump());
}

// Equality never goes through Order(), so values without an order, such as arrays, can still be
// tested with == and !=.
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

// A word as a value: JSON where it reads as JSON, and otherwise the text itself.
Json ValueOf(const std::string& word) {
  // So 12 becomes a number, while a bare word such as apple does not parse and stays text.
  if (std::optional<Json> value = Json::Parse(word)) return std::move(*value);
  return Json(word);
}

// Numbers are the same when their doubles are, so 5 matches 5.0 however either was stored.
bool SameValue(const Json& a, const Json& b) {
  if (a.IsNumber() && b.IsNumber()) return a.AsDouble() == b.AsDouble();
  return a == b;
}

void Length(Script& script, const Line& line) {
  const Json value = SavedValue(script.run, line.Word(0));
  if (!value.IsArray() && !value.IsObject() && !value.IsText()) {
    Fail("{} has no length", value.Dump());
  }
  // For text this is the size in bytes, so an accented letter in UTF-8 counts as two. The cast
  // makes it a whole number for the comparison.
  const Json length(
      static_cast<std::int64_t>(value.IsText() ? value.AsText().size() : value.Size()));
  if (!Holds(length, line.Word(1), line.Value(2))) Fail("it has {}", length.Dump());
}

void Preference(Script& script, const Line& line) {
  const std::optional<std::string> text = PreferenceText(script.run, line.Word(0));
  // A key that is not stored is compared as an empty value: != then holds against a number or a
  // text, while < and its kin fail in Order().
  const Json actual = text ? ValueOf(*text) : Json();
  const Json wanted = ValueOf(line.Text(2));
  const std::string& relation = line.Word(1);
  // Both sides were read from plain text, so equality uses the looser SameValue(); only the
  // ordering relations are left to Holds().
  const bool holds = relation == "=="   ? SameValue(actual, wanted)
                     : relation == "!=" ? !SameValue(actual, wanted)
                                        : Holds(actual, relation, wanted);
  if (!holds) Fail("it is {}", text ? actual.Dump() : "not stored");
}

// NAME=VALUE
std::pair<std::string, Json> Parameter(const std::string& word) {
  // Split at the first equals sign, so the value may hold more of them: a=b=c gives the name a and
  // the value b=c.
  const std::size_t equals = word.find('=');
  if (equals == std::string::npos) Fail("\"{}\" is not NAME=VALUE", word);
  return {word.substr(0, equals), ValueOf(word.substr(equals + 1))};
}

// One report that carries all the wanted parameters is enough, wherever it stands in the journal.
// Parameters that the script does not name are ignored, and with none named any event of that name
// will do.
void Logged(Script& script, const Line& line) {
  std::vector<std::pair<std::string, Json>> wanted;
  for (int index = 1; index < line.Count(); ++index) wanted.push_back(Parameter(line.Word(index)));
  const std::vector<Json> journal = AnalyticsJournal(script.run);
  std::vector<std::string> sameName;
  for (const Json& report : journal) {
    if (report["name"].AsText() != line.Word(0)) continue;
    const Json& parameters = report["parameters"];
    if (std::ranges::all_of(wanted, [&](const auto& each) {
          return parameters.Has(each.first) && SameValue(parameters[each.first], each.second);
        })) {
      return;
    }
    // Kept for the failure message, which shows what the events of that name did carry.
    sameName.push_back(parameters.Dump());
  }
  if (sameName.empty())
    Fail("no {} event has been logged ({} events in all)", line.Word(0), journal.size());
  Fail("the {} events had {}", line.Word(0), fmt::join(sameName, ", "));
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
  // Widgets are tried before scene objects, and a covered widget does not count. Hidden() and
  // Visible() both rest on this one answer, so for the same name at the same moment exactly one of
  // them passes.
  for (const Ui::VisibleWidget& match : MatchWidgets(name)) {
    if (!IsCovered(*match.widget)) return fmt::format("{} is in sight", match.path);
  }
  const NamePattern pattern(name);
  for (const Ref<SceneObject>& object : pattern.Narrow(AllMatches(pattern))) {
    if (IsInSight(*object)) {
      return fmt::format("{} is in sight", object->Path());
    }
  }
  return std::nullopt;
}

void Hidden(Script&, const Line& line) {
  if (const auto why = WhyInSight(line.Word(0))) Fail("{}", *why);
}

void Visible(Script&, const Line& line) {
  if (!WhyInSight(line.Word(0))) Fail("nothing of the name {} is in sight", line.Word(0));
}

void Clear(Script&, const Line& line) {
  if (const auto why = WhyNotClear(FindObject(line.Word(0)))) Fail("{}", *why);
}

// Whether the object, or one that holds it, matches.
bool IsWithin(const SceneObject& object, const std::string& name) {
  const NamePattern pattern(name);
  // Starts with the object itself and climbs until there is no parent, so naming a panel takes in
  // everything inside it.
  for (const SceneObject* each = &object; each; each = each->Parent().Pointer()) {
    if (pattern.Matches(*each)) return true;
  }
  return false;
}

bool IsExcused(const Script& script, const Covering& covering) {
  // Both halves of one excuse must match: for "excuse A over B", the covering thing lies within A
  // and the covered text within B. A covering with nothing known to cause it cannot be excused.
  return std::ranges::any_of(script.excuses, [&](const Script::Excuse& excuse) {
    return covering.by && IsWithin(*covering.by, excuse.over) &&
           IsWithin(covering.text.widget->Object(), excuse.under);
  });
}

// All coverings are gathered before failing, so that one run names every one that is not excused.
void CheckUncovered(const Script& script, const SceneObject* root) {
  std::vector<std::string> lines;
  for (const Covering& covering : FindCoverings(root)) {
    if (!IsExcused(script, covering)) lines.push_back(covering.Describe());
  }
  if (!lines.empty()) Fail("{}", fmt::join(lines, "; "));
}

void Uncovered(Script& script, const Line& line) {
  if (line.Count() == 0) return CheckUncovered(script, nullptr);
  const std::vector<Ui::VisibleWidget> matches = MatchWidgets(line.Word(0));
  if (matches.empty()) Fail("{}", WhyNotReady(line.Word(0)));
  // When several widgets match, only the first is checked.
  CheckUncovered(script, &matches.front().widget->Object());
}

// Unlike CheckUncovered(), this takes no script, so excuses have no effect on it.
void CheckFits(const SceneObject* root) {
  std::vector<std::string> lines;
  for (const Covering& covering : FindMisfitsInEveryLanguage(root)) {
    lines.push_back(covering.Describe());
  }
  if (!lines.empty()) Fail("{}", fmt::join(lines, "; "));
}

void Fits(Script&, const Line& line) {
  if (line.Count() == 0) return CheckFits(nullptr);
  const std::vector<Ui::VisibleWidget> matches = MatchWidgets(line.Word(0));
  if (matches.empty()) Fail("{}", WhyNotReady(line.Word(0)));
  CheckFits(&matches.front().widget->Object());
}

void Watch(Script& script, const Line& line) {
  if (line.Word(0) == "uncovered") {
    // Only stored here, not run. The script is held by reference, so an excuse added after the
    // watch still counts.
    script.watches.emplace_back([&script] { CheckUncovered(script, nullptr); });
  } else if (line.Word(0) == "fits") {
    script.watches.emplace_back([] { CheckFits(nullptr); });
  } else {
    Fail("only uncovered and fits can be watched");
  }
}

void Excuse(Script& script, const Line& line) {
  if (line.Word(1) != "over") Fail("expected: {}", "excuse WIDGET over WIDGET");
  script.excuses.push_back({line.Word(0), line.Word(2)});
}

void Heard(Script&, const Line& line) {
  if (!TakeHeardClip(line.Word(0))) Fail("it has not been played");
}

void Allow(Script& script, const Line& line) { script.run.Allow(line.Text(0)); }

}  // namespace

std::vector<Command> AssertCommands() {
  using enum Command::When;
  // Checks of saved values and of the journal, and commands that only set up the script, are
  // Always; those that look at the screen or the scene, or listen for sounds, are Running.
  return {
      {"expect POINTER ==|!=|<|<=|>|>= JSON", Always, Expect},
      {"length POINTER ==|!=|<|<=|>|>= N", Always, Length},
      {"preference KEY ==|!=|<|<=|>|>= TEXT", Always, Preference},
      {"logged EVENT [NAME=VALUE]...", Always, Logged},
      {"see TEXT", Running, See},
      {"unseen TEXT", Running, Unseen},
      {"hidden WIDGET|OBJECT", Running, Hidden},
      {"visible WIDGET|OBJECT", Running, Visible},
      {"clear OBJECT", Running, Clear},
      {"uncovered [WIDGET]", Running, Uncovered},
      {"fits [WIDGET]", Running, Fits},
      {"watch uncovered|fits", Always, Watch},
      {"excuse WIDGET over WIDGET", Always, Excuse},
      {"heard KEY", Running, Heard},
      {"allow TEXT", Always, Allow},
  };
}

}  // namespace dunholt::playtest
