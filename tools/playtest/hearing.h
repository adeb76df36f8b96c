// What the scripted player has heard in this launch. A clip is named like its sound key.
#pragma once

#include <string>
#include <vector>

namespace dunholt::playtest {

// For the start of a launch.
void StartHearing();
// The clips that have started since the last call, oldest first.
std::vector<std::string> TakeHeardClips();
// Whether the clip has started since it was last asked for or taken.
bool TakeHeardClip(const std::string& clip);

}  // namespace dunholt::playtest
