// The game in a window.
#include <fstream>
#include <iostream>

#include "app/options.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/folders.h"
#include "engine/platform/frame_pacer.h"
#include "engine/render/renderer.h"

namespace dunholt {
namespace {

// Each pass waits, reads events, settles pause and focus, then steps and draws. It returns without
// saving, so Run must call Quit afterwards.
void RunFrames(Window& window, GameLaunch& game) {
  FramePacer pacer;
  for (;;) {
    // Waiting comes before reading, so that a frame answers the freshest input.
    const float seconds = pacer.WaitForFrame(Screen::FrameCap());
    const WindowState& state = window.ReadEvents();
    if (state.closed || game.WantsToEnd()) return;
    // A false answer means the game is asking the player, so the window comes forward and the loop
    // goes on until WantsToEnd.
    if (window.TakeCloseRequest()) {
      if (game.RequestClose()) return;
      window.ComeForward();
    }

    // Taken before SetPaused changes it, so the frame that returns from the background is skipped
    // too and Restart keeps the time away out of Step.
    const bool wasPaused = game.IsPaused();
    game.SetPaused(state.inBackground);
    // Needed after SetPaused, which takes the focus away on pausing but does not give it back on
    // resuming.
    game.SetFocused(state.focused && !state.inBackground);
    if (wasPaused || game.IsPaused()) {
      pacer.Restart();
      continue;
    }

    game.Step(seconds);
    Guarded(Renderer::DrawFrame);
    window.Present();
  }
}

// The exit status.
int Run(const GameOptions& options) {
  if (!std::filesystem::is_directory(Folders::Data())) {
    Fail("The game's data is missing: expected it in {}", Folders::Data().string());
  }
  // Comes after the folder check because the help text is read from the data folder.
  if (options.help) {
    std::cout << std::ifstream(Folders::Data() / "usage.txt").rdbuf();
    return 0;
  }
  if (options.verbose) Log::SetConsoleLevel(LogLevel::Info);

  Window window(options.window);
  Device::Info() = Device::Detect();
  GameLaunch game(options.launch);
  if (!game.Refusal().empty()) std::cerr << "dunholt: " << game.Refusal() << '\n';
  RunFrames(window, game);
  game.Quit();
  return game.Refusal().empty() ? 0 : 1;
}

}  // namespace
}  // namespace dunholt

int main(int argc, char** argv) {
  try {
    return dunholt::Run(dunholt::ParseGameOptions(argc, argv));
  } catch (const std::exception& error) {
    std::cerr << "dunholt: " << error.what() << '\n';
    return 1;
  }
}
