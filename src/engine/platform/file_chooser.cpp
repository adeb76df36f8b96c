/*
 * Asks through whichever function Use has installed; AskDesktop runs a shell dialog on a thread of
 * its own and hands over the result through a shared future.
 */
#include "engine/platform/file_chooser.h"

#include <cstdio>
#include <memory>
#include <thread>

#include "engine/core/launch_state.h"

namespace dunholt::FileChooser {
namespace {

constexpr const char* kDialogCommand =
    "if command -v zenity >/dev/null; then zenity --file-selection; "
    "else kdialog --getopenfilename; fi 2>/dev/null";

LaunchState<std::function<Choice()>> chooser;

std::string RunDialog() {
  const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(kDialogCommand, "r"), pclose);
  std::string path;
  // Only the first line is taken; a failed start or a dialog that prints nothing gives the empty
  // text.
  for (int c = 0; output && (c = std::fgetc(output.get())) != EOF && c != '\n';)
    path += static_cast<char>(c);
  return path;
}

}  // namespace

Choice Open() { return *chooser ? (*chooser)() : Choice(); }

void Use(std::function<Choice()> open) { *chooser = std::move(open); }

Choice AskDesktop() {
  std::packaged_task<std::string()> task(RunDialog);
  // Taken before the task is moved into the thread.
  Choice choice = task.get_future();
  // Detached, so that the game can quit with the dialog still open.
  std::thread(std::move(task)).detach();
  return choice;
}

}  // namespace dunholt::FileChooser
