/*
 * Splits each script line into words, finds the command that its first word names, checks the
 * arguments against that command's usage text, and calls it. Whatever throws on the way ends the
 * script, and the message gains the script's name, the line number and the line. A command works
 * on the Script it is handed, so what one line changes there holds for the lines after it.
 */
#include "playtest/script.h"

#include <charconv>
#include <istream>

#include "engine/core/log.h"
#include "playtest/name_pattern.h"

namespace dunholt::playtest {
namespace {

constexpr double kLongestWait = 1e7;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

char Unescaped(char c) { return c == 'n' ? '\n' : (c == 'b' ? '\b' : c); }

// Reads the word at `at` and leaves `at` behind it.
std::string ReadWord(std::string_view text, std::size_t& at) {
  // Quotes may open and close inside a word and are dropped, so a"b c"d reads as ab cd, and "" as
  // an empty word. A backslash escapes only between quotes.
  std::string word;
  bool quoted = false;
  for (; at < text.size() && (quoted || !IsSpace(text[at])); ++at) {
    if (text[at] == '"') {
      quoted = !quoted;
    } else if (quoted && text[at] == '\\' && at + 1 < text.size()) {
      word += Unescaped(text[++at]);
    } else {
      word += text[at];
    }
  }
  if (quoted) Fail("a quote is not closed");
  return word;
}

std::string_view NameOf(const Command& command) {
  return command.usage.substr(0, command.usage.find(' '));
}

const Command& CommandNamed(const std::string& name) {
  std::vector<std::string> known;
  for (const Command& command : AllCommands()) {
    if (NameOf(command) == name) return command;
    known.emplace_back(NameOf(command));
  }
  Fail("unknown command \"{}\"{}", name, NamePattern(name).Suggest(std::move(known)));
}

void CheckArguments(const Command& command, const Line& line) {
  const std::string_view usage = command.usage;
  const auto most = std::ranges::count(usage, ' ');
  // With the usage "name A [B]", two spaces and one bracket allow one or two arguments.
  const auto least = most - std::ranges::count(usage, '[');
  const bool takesRest =
      usage.ends_with(" TEXT") || usage.ends_with(" JSON") || usage.ends_with("...");
  if (line.Count() < least || (line.Count() > most && !takesRest)) Fail("expected: {}", usage);
}

}  // namespace

Line::Line(std::string_view text) {
  std::size_t at = 0;
  // A # starts a comment only where a word could start; inside a word or quotes it is kept.
  while (at < text.size() && text[at] != '#') {
    if (IsSpace(text[at])) {
      ++at;
    } else {
      const std::size_t start = at;
      words_.push_back({ReadWord(text, at), start});
    }
  }
  source_ = text.substr(0, at);
}

double Line::Number(int index, double min, double max) const {
  std::string_view word = Word(index);
  if (word.starts_with('+')) word.remove_prefix(1);
  double number = 0;
  const auto read = std::from_chars(word.begin(), word.end(), number);
  // from_chars takes no leading plus, and it does read "nan", which the negated range test turns
  // away.
  if (read.ec != std::errc() || read.ptr != word.end() || !(number >= min && number <= max)) {
    Fail("\"{}\" is not a number from {} to {}", Word(index), min, max);
  }
  return number;
}

double Line::Seconds(int index) const { return Number(index, 0, kLongestWait); }

std::string Line::Text(int index) const {
  std::string text = Word(index);
  while (++index < Count()) text += ' ' + Word(index);
  return text;
}

Json Line::Value(int index) const {
  // Takes the raw text, because the words have lost the quotes that JSON needs: {"a": 1} was split
  // into {a: and 1}.
  const std::string text = source_.substr(words_[index + 1].start);
  std::optional<Json> value = Json::Parse(text);
  if (!value) Fail("{} is not JSON (a text needs its double quotes)", text);
  return std::move(*value);
}

const std::vector<Command>& AllCommands() {
  // Built on first use and not changed after that, so the references that CommandNamed returns
  // stay good.
  static const std::vector<Command> all = [] {
    std::vector<Command> commands;
    for (const auto group : {SetupCommands, LifeCommands, TouchCommands, ObserveCommands,
                             AssertCommands, BotCommands}) {
      std::ranges::copy(group(), std::back_inserter(commands));
    }
    return commands;
  }();
  return all;
}

Script::Script(PlaythroughOptions options, Printer print)
    : run(std::move(options)), print(std::move(print)) {}

void Script::Run(std::istream& lines, std::string_view name) {
  std::string text;
  for (int number = 1; std::getline(lines, text); ++number) {
    try {
      RunLine(Line(text));
    } catch (const std::exception& error) {
      text.erase(0, text.find_first_not_of(" \t"));
      Fail("{}:{}: {}: {}", name, number, text, error.what());
    }
  }
  try {
    pictures.Finish();
  } catch (const std::exception& error) {
    Fail("{}: {}", name, error.what());
  }
}

void Script::RunLine(const Line& line) {
  if (line.IsBlank()) return;
  const Command& command = CommandNamed(line.Name());
  CheckArguments(command, line);
  if (command.when == Command::When::Running) run.RequireRunning();
  if (command.when == Command::When::Stopped && run.IsRunning()) {
    Fail("the game is running: this belongs before launch, or after quit or kill");
  }
  command.run(*this, line);
  // Checked after each command, so that what it throws carries the number of the line just run.
  run.CheckLog();
}

}  // namespace dunholt::playtest
