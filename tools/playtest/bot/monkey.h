// Plays at random, to find what breaks: it taps, holds and drags anywhere, and walks up to things
// and uses them.
#pragma once

#include "playtest/player.h"

namespace dunholt::playtest {

// The same seed gives the same touches. It throws only for an error in the game's log.
void PlayMonkey(Playthrough& run, Player& player, double seconds);

}  // namespace dunholt::playtest
