// Reads and runs the lines of a script. docs/playtest.md describes the commands.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"
#include "playtest/picture_writer.h"
#include "playtest/player.h"

namespace dunholt::playtest {

// The words of one line: the command, then its arguments from index 0.
class Line {
 public:
  // Throws for a quote that is not closed.
  explicit Line(std::string_view text);

  bool IsBlank() const { return words_.empty(); }
  const std::string& Name() const { return words_.front().text; }
  int Count() const { return static_cast<int>(words_.size()) - 1; }

  const std::string& Word(int index) const { return words_[index + 1].text; }
  // The rest of these throw, naming the argument.
  double Number(int index, double min, double max) const;
  double Seconds(int index) const;
  // From that argument to the end of the line.
  std::string Text(int index) const;
  Json Value(int index) const;

 private:
  struct Token {
    std::string text;
    std::size_t start = 0;
  };

  std::string source_;  // without its comment
  std::vector<Token> words_;
};

class Script {
 public:
  using Printer = std::function<void(const Json&)>;

  Script(PlaythroughOptions options, Printer print);

  // Stops at the first line that does not hold, and throws "<name>:<number>: <line>: <reason>".
  // Returns once the pictures it took are written.
  void Run(std::istream& lines, std::string_view name);

  Playthrough run;
  Player player{run};
  Printer print;
  PictureWriter pictures;
  // Where `load` also looks for a file.
  std::filesystem::path folder;
  // What each `shot` also checks.
  std::vector<std::function<void()>> watches;
  // Coverings that `uncovered` lets pass: a widget `over` over the texts within `under`.
  struct Excuse {
    std::string over;
    std::string under;
  };
  std::vector<Excuse> excuses;

 private:
  void RunLine(const Line& line);
};

struct Command {
  enum class When { Stopped, Running, Always };

  // As the help shows it. Its capitals count the arguments: one in [brackets] may be left out, and
  // TEXT or JSON takes the rest of the line, as does a last one that ends in "...".
  std::string_view usage;
  When when;
  void (*run)(Script&, const Line&);
};

// One group for each file of commands/.
std::vector<Command> SetupCommands();
std::vector<Command> LifeCommands();
std::vector<Command> TouchCommands();
std::vector<Command> ObserveCommands();
std::vector<Command> AssertCommands();
std::vector<Command> BotCommands();
const std::vector<Command>& AllCommands();

}  // namespace dunholt::playtest
