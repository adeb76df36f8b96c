// A fingerprint of the running game, so that two runs of one script and seed can be compared, and
// the first frame at which they part can be found.
#pragma once

#include <cstdint>
#include <string>

#include "engine/data/json.h"

namespace dunholt::playtest {

// Of everything a frame can change: the clocks, the draws of chance, the cash and the pose and
// switch of every object. Equal in two runs that have played out alike so far.
std::uint64_t StateHash();
// The same as text, as a trace and the digest show it.
std::string StateHashText();

// What a person compares first: the frame, the clocks, the cash, the player, each customer with
// the state of his shopping, the number of objects, and the hash.
Json StateDigest();

// One line for each object, by path: whether it is on, and its local pose. Two of these differ
// where two runs went apart.
std::string ObjectPoses();

}  // namespace dunholt::playtest
