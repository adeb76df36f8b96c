// A map that iterates in insertion order. References to its values stay good until they are erased.
#pragma once

#include <list>
#include <map>
#include <stdexcept>
#include <utility>

namespace dunholt {

// Keeps entries in a list, in order of insertion, and finds them through a sorted index of
// iterators into that list. Adding, erasing and clearing update both, so each index entry names
// one live list node. Lookups cost a tree search, while iteration does not touch the index.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<const Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    // Add ignores a key it already has, so the first of two duplicates wins.
    for (const auto& [key, value] : entries) Add(key, value);
  }
  // A memberwise copy would leave the index pointing into the other map's list, so the entries are
  // added afresh.
  OrderedMap(const OrderedMap& other) {
    for (const auto& [key, value] : other) Add(key, value);
  }
  OrderedMap(OrderedMap&&) = default;
  // Taking other by value serves copies and moves alike; swapped list iterators stay valid and
  // follow their nodes.
  OrderedMap& operator=(OrderedMap other) {
    entries_.swap(other.entries_);
    index_.swap(other.index_);
    return *this;
  }

  bool Contains(const Key& key) const { return index_.contains(key); }

  // Null when absent.
  Value* Find(const Key& key) {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &found->second->second;
  }
  const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

  // Throws when absent.
  Value& At(const Key& key) { return index_.at(key)->second; }
  const Value& At(const Key& key) const { return index_.at(key)->second; }

  Value ValueOr(const Key& key, Value fallback) const {
    const Value* value = Find(key);
    return value ? *value : std::move(fallback);
  }

  // Appends a default value when absent.
  Value& operator[](const Key& key) {
    if (Value* value = Find(key)) return *value;
    Add(key, Value{});
    return entries_.back().second;
  }

  // False, with nothing changed, when the key is taken.
  bool Add(const Key& key, Value value) {
    if (Contains(key)) return false;
    index_.emplace(key, entries_.emplace(entries_.end(), key, std::move(value)));
    return true;
  }

  // False when absent.
  bool Erase(const Key& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return false;
    // Both erasures go by iterator, so key may refer to the key inside the erased entry.
    entries_.erase(found->second);
    index_.erase(found);
    return true;
  }

  void Clear() {
    index_.clear();
    entries_.clear();
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::list<Entry> entries_;
  std::map<Key, typename std::list<Entry>::iterator> index_;
};

}  // namespace dunholt
