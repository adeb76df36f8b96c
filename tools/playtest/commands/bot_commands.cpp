// Commands that play alone.
#include "engine/core/log.h"
#include "playtest/bot/angler.h"
#include "playtest/bot/monkey.h"
#include "playtest/bot/shopkeeper.h"
#include "playtest/script.h"

namespace dunholt::playtest {
namespace {

constexpr int kMostDays = 1000;

void RunBot(Script& script, const Line& line) {
  const std::string& task = line.Word(0);
  // Each task is matched together with its word count, so "tutorial 3" matches none of them and
  // ends in the failure below.
  if (task == "reel" && line.Count() == 1) return ReelIn(script.run, script.player);
  // Made anew for each command, so what an earlier bot noted as out of reach is forgotten.
  Shopkeeper bot(script.run, script.player);
  if (task == "tutorial" && line.Count() == 1) return bot.PlayTutorial();
  if (task == "lesson" && line.Count() == 1) return bot.PlayLesson();
  if (task != "days" || line.Count() != 2) Fail("expected tutorial, lesson, reel or days N");
  // The count is read within 1 to kMostDays.
  bot.TradeDays(static_cast<int>(line.Number(1, 1, kMostDays)));
}

void RunMonkey(Script& script, const Line& line) {
  PlayMonkey(script.run, script.player, line.Seconds(0));
}

}  // namespace

std::vector<Command> BotCommands() {
  using enum Command::When;
  return {
      {"bot TASK [N]", Running, RunBot},
      {"monkey SECONDS", Running, RunMonkey},
  };
}

}  // namespace dunholt::playtest
