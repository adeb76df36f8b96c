// Where a movable object may be put: a set of flags.
#pragma once

#include "engine/core/enum_names.h"

namespace dunholt {

DUNHOLT_ENUM(PutDownPositionType, Ground = 1, Wall = 2, Ceiling = 4, OutMarket = 8,
             GroundAndOutMarket = 9, InShelf = 16, GroundAndInShelf = 17);

constexpr PutDownPositionType operator|(PutDownPositionType a, PutDownPositionType b) {
  return static_cast<PutDownPositionType>(static_cast<int>(a) | static_cast<int>(b));
}

// Whether the set holds every flag of `flags`.
constexpr bool HasFlag(PutDownPositionType set, PutDownPositionType flags) {
  return (set | flags) == set;
}

}  // namespace dunholt
