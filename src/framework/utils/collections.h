// Lists used as stacks, partitions, and two kinds of dictionary.
#pragma once

#include <algorithm>
#include <stdexcept>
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

template <class T>
void Push_Back(std::vector<T>& list, T item) {
  list.push_back(std::move(item));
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

// A live view of another dictionary, which it does not own. Every change through it fails.
template <class TKey, class TValue>
class ReadOnlyDictionary {
 public:
  using Dictionary = OrderedMap<TKey, TValue>;

  explicit ReadOnlyDictionary(const Dictionary& dictionary) : _dictionary(dictionary) {}

  static constexpr bool IsReadOnly = true;

  bool ContainsKey(const TKey& key) const { return _dictionary.Contains(key); }
  bool TryGetValue(const TKey& key, TValue& value) const {
    const TValue* found = _dictionary.Find(key);
    if (found) value = *found;
    return found != nullptr;
  }
  const TValue& operator[](const TKey& key) const { return _dictionary.At(key); }
  std::size_t Count() const { return _dictionary.size(); }
  std::vector<TKey> Keys() const {
    std::vector<TKey> keys;
    for (const auto& [key, value] : _dictionary) keys.push_back(key);
    return keys;
  }
  std::vector<TValue> Values() const {
    std::vector<TValue> values;
    for (const auto& [key, value] : _dictionary) values.push_back(value);
    return values;
  }
  auto begin() const { return _dictionary.begin(); }
  auto end() const { return _dictionary.end(); }

  // Callers that take any dictionary may still try.
  [[noreturn]] void Add(const TKey&, const TValue&) { Refuse(); }
  [[noreturn]] void Remove(const TKey&) { Refuse(); }
  [[noreturn]] void Clear() { Refuse(); }

 private:
  [[noreturn]] static void Refuse() { throw std::logic_error("This dictionary is read-only"); }

  const Dictionary& _dictionary;
};

}  // namespace dunholt
