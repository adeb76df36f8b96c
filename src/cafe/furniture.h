// What the cafe's shelves, counters, tables and machines have in common.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace dunholt {

// Furniture that joins its registry when it is placed and leaves it when it is picked up.
class IMoveableObject {
 public:
  virtual void Place(Vec3 worldPos) = 0;
  virtual void Pickup() = 0;

 protected:
  ~IMoveableObject() = default;
};

// A copy, ordered by a key drawn from 0 to 99 for each. Equal keys keep their order.
template <class T>
std::vector<T> InRandomOrder(const std::vector<T>& list) {
  constexpr int kKeys = 100;
  std::vector<std::pair<int, T>> keyed;
  for (const T& entry : list) keyed.emplace_back(Random::Range(0, kKeys), entry);
  std::ranges::stable_sort(keyed, {}, &std::pair<int, T>::first);
  std::vector<T> ordered;
  for (const auto& [key, entry] : keyed) ordered.push_back(entry);
  return ordered;
}

// Removes the first entry that equals `entry`, and says whether there was one.
template <class T>
bool EraseFirst(std::vector<T>& list, const std::type_identity_t<T>& entry) {
  const auto found = std::ranges::find(list, entry);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

}  // namespace dunholt
