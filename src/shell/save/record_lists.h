// Mends the key and value lists of a stored game before it is read. Each placed object, price,
// mission and badge travels as a key in one list and a record at the same place in another; a
// damaged text can file two records under one key, lose a record or its key, or null one out.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/data/json.h"

namespace dunholt {

// What the mending did, each in words for the log.
struct RecordMends {
  std::vector<std::string> rekeyed;
  std::vector<std::string> fromSpare;
  std::vector<std::string> dropped;

  // Whether a record was taken from the spare copy or lost.
  bool AnyTakenOrLost() const { return !fromSpare.empty() || !dropped.empty(); }
};

// A record whose key another record took gets a key of its own, from its id where the key carries
// one, or the next free number. A record that is missing, null or of the wrong kind is taken from
// the spare copy where that files one under its key. What neither mends is dropped. `spare` is
// asked for only when a record is missing, and may give null. Lists that are not lists are left
// for the reading to judge.
RecordMends MendRecordLists(Json& document, const std::function<const Json*()>& spare);

}  // namespace dunholt
