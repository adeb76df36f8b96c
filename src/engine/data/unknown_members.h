// What a stored record holds beyond the members it declares, kept so that it is written back.
#pragma once

#include "engine/data/json.h"

namespace dunholt {

// The members of a stored record that it does not declare, as they were read. A file written by a
// newer build lost them at the first save of an older one.
struct UnknownMembers {
  Json members;  // an object, or null for none

  bool operator==(const UnknownMembers&) const = default;
};

}  // namespace dunholt
