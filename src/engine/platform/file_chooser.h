// The dialog in which the player chooses a file. It never blocks a frame.
#pragma once

#include <functional>
#include <future>
#include <string>

namespace dunholt::FileChooser {

// A path, or the empty text for none.
using Choice = std::shared_future<std::string>;

// Not valid when nobody can be asked.
Choice Open();
// Who is asked: the desktop, or a test. Ends with the launch.
void Use(std::function<Choice()> open);
// The desktop's own dialog, where it has one.
Choice AskDesktop();

}  // namespace dunholt::FileChooser
