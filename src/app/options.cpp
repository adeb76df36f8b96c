/*
 * Turns the command line into GameOptions and throws a one-line message at the first thing wrong.
 * The parser writes straight into the options, except for the profile and the size, which land in
 * local strings and are checked before they are copied over. The seed and the sound have no switch
 * and are set at the end.
 */
#include "app/options.h"

#include <fmt/ranges.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <random>

#include "engine/core/log.h"
#include "engine/platform/folders.h"
#include "engine/scene/scenes.h"

namespace dunholt {
namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

}  // namespace

GameOptions ParseGameOptions(int argc, const char* const* argv) {
  GameOptions options;
  std::string profile = Folders::DefaultProfile().string();
  std::string size;

  CLI::App parser;
  // Without arguments this removes the library's own help flag, so -h only sets options.help and
  // Run prints the text.
  parser.set_help_flag();
  parser.add_option("--profile", profile);
  parser.add_option("--size", size);
  parser.add_flag("--fullscreen", options.window.fullScreen);
  parser.add_option("--scene", options.launch.scene);
  parser.add_flag("--verbose", options.verbose);
  parser.add_flag("-h,--help", options.help);
  try {
    parser.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    Fail("{} (--help lists the options)", error.what());
  }

  if (const std::vector<std::string> scenes = Scenes::Names();
      std::ranges::find(scenes, options.launch.scene) == scenes.end()) {
    Fail("--scene {}: there is no such scene; there are {}", options.launch.scene,
         fmt::join(scenes, ", "));
  }
  // An empty folder name is the current folder to some calls and no folder to others: the game
  // could never save, and left its lock file wherever it was started.
  if (profile.empty()) Fail("--profile \"\": expected the folder for the saved game");
  // Without --size the window options keep their defaults.
  if (!size.empty()) {
    const glm::ivec2 pixels = ParseScreenSize(size);
    options.window.width = pixels.x;
    options.window.height = pixels.y;
  }
  options.launch.profile = profile;
  options.launch.seed = std::random_device()();
  options.launch.sound = true;
  return options;
}

glm::ivec2 ParseScreenSize(const std::string& text) {
  glm::ivec2 size(0);
  char surplus = 0;
  // Exactly two fields must match: "1280x720p" also fills surplus and gives 3, "1280x" gives 1.
  // Five characters a side keep the numbers within an int. The sides are compared only once both
  // are read, so 64x8192 passes and 63x720 fails.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &surplus) != 2 ||
      std::min(size.x, size.y) < kShortestSide || std::max(size.x, size.y) > kLongestSide) {
    Fail("--size {}: expected a size like 1280x720, with sides from {} to {}", text, kShortestSide,
         kLongestSide);
  }
  return size;
}

}  // namespace dunholt
