// One script and one seed give one game, however busy the machine is and however long each frame
// takes: the scripted player's frames are all equally long, and nothing may look at the wall clock
// or race another thread.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "engine/net/loopback_server.h"
#include "playtest/script.h"

namespace dunholt {
namespace {

using std::chrono::milliseconds;

// The conditions a run is played under. They cost real time only and must leave no mark on the
// game's state.
struct Machine {
  const char* name;
  int busyThreads = 0;
  milliseconds frameDelay{0};
  milliseconds answerDelay{0};
};

constexpr Machine kCalm{"calm"};
constexpr Machine kBusy{"busy", 3, milliseconds(2), milliseconds(150)};

// The hash of the game's state after each frame.
std::vector<std::string> Trace(std::string_view lines, const Machine& machine) {
  const TemporaryFolder folder;
  // Each jthread asks its thread to stop and joins it when the vector is destroyed, so the load
  // lasts until Trace returns.
  std::vector<std::jthread> load;
  for (int i = 0; i < machine.busyThreads; ++i) {
    load.emplace_back([](const std::stop_token& stop) {
      // The counter is volatile so that the compiler has to keep the work, and the thread really
      // occupies a core.
      for (volatile unsigned spin = 0; !stop.stop_requested();) spin = spin + 1;
    });
  }
  {
    // The sleep after each frame passes on the wall clock, while the script's frames keep their
    // fixed length.
    playtest::PlaythroughOptions options{.trace = folder.Path() / "trace", .afterEachFrame = [&] {
                                           std::this_thread::sleep_for(machine.frameDelay);
                                         }};
    playtest::Script script(std::move(options), [](const Json&) {});
    LoopbackServer server;
    // The server starts before the settings are written because they need its host.
    server.Start(LoopbackServer::Reply("200 OK", "{}"), machine.answerDelay);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // script runs. Doubled braces are literal ones to fmt; the single pair takes the host.
    std::ofstream(script.run.Options().profile / "settings.json") << fmt::format(
        R"({{"mail_endpoint": "http://{}", "mail_key": "key", "mail_secret": "secret",
             "mail_sender": "game@example.org", "mail_recipient": "help@example.org"}})",
        server.host);
    std::istringstream stream{std::string(lines)};
    script.Run(stream, machine.name);
  }
  std::vector<std::string> hashes;
  // Read only after the block above has ended: the script is destroyed by then and no longer
  // writes to the trace.
  std::ifstream trace(folder.Path() / "trace");
  for (std::string line; std::getline(trace, line);) hashes.push_back(line);
  return hashes;
}

// In the mail case the answer comes 150 ms of real time later on the busy machine, yet it must
// reach the game at the same frame, or the hashes part from there on.
TEST(OneSeedTest, PlaysOutAlikeOnACalmAndOnABusyMachine) {
  const struct {
    const char* what;
    const char* lines;
  } cases[] = {
      {"the monkey in the full store", "load tests/saves/late.json\nlaunch\nmonkey 8"},
      {"a mail to support, whose answer comes late on the busy machine",
       R"(load tests/saves/tutorial-done.json
          launch
          tap Menu
          wait 1
          tap Support
          tap SendEmail
          tap Address
          type me@example.org
          tap Problem
          type Help
          tap Send
          wait 1
          see "Message sent")"},
  };
  for (const auto& [what, lines] : cases) {
    SCOPED_TRACE(what);
    const std::vector<std::string> calm = Trace(lines, kCalm);
    const std::vector<std::string> busy = Trace(lines, kBusy);
    // Two empty or very short traces would match without proving anything.
    ASSERT_GT(calm.size(), 100u);
    // The comparison stops at the end of the shorter trace. If the busy run is the longer one,
    // parted is calm's end although the runs differ, which is why the sizes are compared as well.
    const auto parted = std::ranges::mismatch(calm, busy).in1;
    EXPECT_TRUE(parted == calm.end() && calm.size() == busy.size())
        << "the runs part at " << (parted == calm.end() ? "the end" : "frame " + *parted);
  }
}

}  // namespace
}  // namespace dunholt
