// The base of the sections of the save document. The names that sections give in Fields are the
// file format, odd spellings included, and members that nothing reads any more stay in it.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/data/unknown_members.h"

namespace dunholt {

struct BasePrefs {
  UnknownMembers unknownMembers;

  virtual ~BasePrefs() = default;

  // Runs after every load, also of a new game. A damaged or hand-edited save may hold lists shorter
  // than the ids that index them, which were read and written past their ends, and counts out of
  // range: each section pads its lists and brings its counts back into range here.
  virtual void OnLoad() {}

 protected:
  // No honest count gets here, and sums and small multiples of it still fit an int.
  static constexpr int kLargestCount = 10'000'000;

  static void Limit(int& count, int least, int most = kLargestCount) {
    count = count < least ? least : (count > most ? most : count);
  }

  // Completes a short list with the rest of its default.
  template <class T>
  static void Pad(std::vector<T>& list, const std::vector<T>& defaults) {
    for (std::size_t i = list.size(); i < defaults.size(); ++i) list.push_back(defaults[i]);
  }

  static std::vector<bool> OnlyFirstSet(std::size_t length) {
    std::vector<bool> flags(length);
    flags.front() = true;
    return flags;
  }
};

}  // namespace dunholt
