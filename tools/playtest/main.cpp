// Runs a script against the real game, without a window and as fast as it can.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/options.h"
#include "engine/core/log.h"
#include "playtest/script.h"

namespace dunholt::playtest {
namespace {

// Built from the command tables, so a new command shows up in the help by itself.
std::string CommandList() {
  std::string text = "Commands (docs/playtest.md says more):\n";
  for (const Command& command : AllCommands()) text += fmt::format("  {}\n", command.usage);
  return text;
}

void RunFile(const std::string& file, PlaythroughOptions options) {
  std::ifstream stream;
  if (file != "-") stream.open(file);
  // For `-` the stream is never opened, and an unopened stream still counts as good. Directories
  // need their own test because opening one for reading can succeed.
  if (!stream || std::filesystem::is_directory(file)) Fail("cannot open the script {}", file);

  // std::endl flushes after each value, so a program reading from a pipe gets every answer at
  // once.
  Script script(std::move(options),
                [](const Json& value) { std::cout << value.Dump() << std::endl; });
  // For a plain file name or `-` this is empty, and paths beside the script are then relative to
  // the working folder.
  script.folder = std::filesystem::path(file).parent_path();
  script.Run(file == "-" ? std::cin : stream, file == "-" ? "stdin" : file);
  // Ends a game that the script left running. A script that fails leaves by an exception and does
  // not reach this line.
  if (script.run.IsRunning()) script.run.Kill();
}

void Run(int argc, char** argv) {
  PlaythroughOptions options;
  std::string file, profile, size;
  bool verbose = false;

  CLI::App parser("Plays Dunholt from a script.", "playtest");
  parser.add_option("FILE", file, "The script, or - for standard input");
  parser.add_option("--profile", profile, "The profile folder (default: a fresh temporary one)");
  parser.add_option("--seed", options.seed, "The seed of all chance")->capture_default_str();
  parser.add_option("--size", size, "The screen, as WxH (default: 1280x720)");
  parser.add_option("--now", options.now, "When the clock starts")->capture_default_str();
  parser.add_option("--scene", options.scene, "Where launch begins")->capture_default_str();
  parser.add_flag("--sound", options.sound, "Play through the default sound device");
  parser.add_option("--trace", options.trace,
                    "Write each frame's number and the hash of the game's state to this file");
  parser.add_option("--trace-every", options.traceEvery, "Trace only every Nth frame")
      ->check(CLI::PositiveNumber);
  parser.add_option("--trace-detail", options.traceDetail,
                    "In the trace, also list every object's pose at this frame");
  parser.add_flag("--verbose", verbose, "Log more than warnings and errors");
  parser.footer(CommandList());
  // The request for help arrives as an exception too. Uncaught here, it would end in main as an
  // error with exit code 1.
  try {
    parser.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << parser.help();
    return;
  }

  // The parser does not mark FILE as required, so a missing one is noticed here.
  if (file.empty()) Fail("name a script, or - for standard input (--help says more)");
  if (verbose) Log::SetConsoleLevel(LogLevel::Info);
  // Without `--size` the default in the options stays untouched.
  if (!size.empty()) options.size = ParseScreenSize(size);
  options.profile = profile;
  RunFile(file, std::move(options));
}

}  // namespace
}  // namespace dunholt::playtest

// Errors go to standard error and give exit code 1, which keeps them out of the JSON on standard
// output.
int main(int argc, char** argv) {
  try {
    dunholt::playtest::Run(argc, argv);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
  }
}
