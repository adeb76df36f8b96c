// Fights a hooked fish as a person would: it watches the tug on the screen and works the reel.
#pragma once

#include "playtest/player.h"

namespace dunholt::playtest {

// Returns when the tug has left the screen, whoever has won it. Throws when there is none.
void ReelIn(Playthrough& run, Player& player);

}  // namespace dunholt::playtest
