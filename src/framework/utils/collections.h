// Lists used as stacks, partitions, and two kinds of dictionary.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/ordered_map.h"

namespace dunholt {
inline namespace ListExtension {

// The last item, or a default one when there is none.
template <class T>
T Back(const std::vector<T>& list) {
  return list.empty() ? T{} : list.back();
}

// Does nothing to an empty list.
template <class T>
void Pop_Back(std::vector<T>& list) {
  if (!list.empty()) list.pop_back();
}

template <class List, class T>
bool Contains(const List& list, const T& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// Removes the first equal item only; false when there is none.
template <class List, class T>
bool RemoveFirst(List& list, const T& item) {
  const auto found = std::find(list.begin(), list.end(), item);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

}  // namespace ListExtension

// The items for which the predicate holds, and the others, both in their order.
template <class List, class Predicate>
auto Partition(const List& source, Predicate predicate) {
  std::pair<std::vector<typename List::value_type>, std::vector<typename List::value_type>> parts;
  for (const auto& item : source) (predicate(item) ? parts.first : parts.second).push_back(item);
  return parts;
}

// A dictionary that is stored as two parallel lists.
template <class TKey, class TValue>
class SerializedDictionary : public OrderedMap<TKey, TValue> {
 public:
  using OrderedMap<TKey, TValue>::OrderedMap;

  void BeforeSave() {
    keyData.clear();
    valueData.clear();
    for (const auto& [key, value] : *this) {
      keyData.push_back(key);
      valueData.push_back(value);
    }
  }

  // Pairs up to the shorter list; a repeated key keeps its last value.
  void AfterLoad() {
    this->Clear();
    for (std::size_t i = 0; i < std::min(keyData.size(), valueData.size()); ++i) {
      (*this)[keyData[i]] = valueData[i];
    }
  }

  std::vector<TKey> keyData;
  std::vector<TValue> valueData;
};

// A live view of another dictionary. The compiler refuses every change through it.
template <class TKey, class TValue>
using ReadOnlyDictionary = const OrderedMap<TKey, TValue>&;

}  // namespace dunholt
