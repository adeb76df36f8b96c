// Components in insertion order, with a k-d tree over their positions to find the nearest one. The
// tree is never rebalanced, and takes the shape of moved items only when it is rebuilt.
#pragma once

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace dunholt {

template <std::derived_from<Component> T>
class KdTree {
 public:
  // With just2D, height does not count.
  explicit KdTree(bool just2D = false) : _just2D(just2D) {}

  // Running averages over the searches: nodes visited, and depth of the node found.
  float AverageSearchLength = 0;
  float AverageSearchDeep = 0;

  int Count() const { return static_cast<int>(items.size()); }
  Ref<T> operator[](int key) const { return items.at(key); }
  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }
  std::vector<Ref<T>> ToList() const { return items; }

  void Add(Ref<T> item) {
    KdNode node{item->Object().Position()};
    int* link = nullptr;
    for (int at = nodes.empty() ? kNone : 0; at != kNone; at = *link) {
      KdNode& parent = nodes[at];
      link = OffsetFromSplit(at, node.position) < 0 ? &parent.left : &parent.right;
      node.level = parent.level + 1;
    }
    if (link) *link = Count();
    nodes.push_back(node);
    items.push_back(item);
  }
  void AddAll(const std::vector<Ref<T>>& more) {
    for (const Ref<T>& item : more) Add(item);
  }

  Ref<T> Find(auto match) const {
    const auto found = std::ranges::find_if(items, match);
    return found == items.end() ? nullptr : *found;
  }
  KdTree FindAll(auto match) const {
    KdTree matching(_just2D);
    for (const Ref<T>& item : items) {
      if (match(item)) matching.Add(item);
    }
    return matching;
  }
  int CountAll(auto match) const { return static_cast<int>(std::ranges::count_if(items, match)); }

  void RemoveAt(int i) {
    items.at(i) = nullptr;
    UpdatePositions();
  }
  void RemoveAll(auto match) {
    std::erase_if(items, match);
    UpdatePositions();
  }
  void Clear() {
    items.clear();
    nodes.clear();
  }

  // Rebuilds from the present positions; destroyed items drop out.
  void UpdatePositions() {
    nodes.clear();
    for (const Ref<T>& item : std::exchange(items, {})) {
      if (item) Add(item);
    }
  }
  // The same, at most `rate` times a second.
  void UpdatePositions(float rate) {
    if (Time::Now() - _LastUpdate < 1 / rate) return;
    _LastUpdate = Time::Now();
    UpdatePositions();
  }

  Ref<T> FindClosest(Vec3 position) {
    _open.clear();
    if (nodes.empty()) return {};
    _open.push_back(0);
    int best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < _open.size(); ++i) {
      const int at = _open[i];
      const KdNode& node = nodes[at];
      const float distance = SquaredLength((position - PositionOf(at)) * Vec3(1, !_just2D, 1));
      if (distance < bestDistance && items[at]) {
        best = at;
        bestDistance = distance;
      }
      const float offset = OffsetFromSplit(at, position);
      const int near = offset < 0 ? node.left : node.right;
      const int far = offset < 0 ? node.right : node.left;
      if (near != kNone) _open.push_back(near);
      if (far != kNone && offset * offset < bestDistance) _open.push_back(far);
    }
    AverageSearchLength = (AverageSearchLength * 99 + static_cast<float>(_open.size())) / 100;
    AverageSearchDeep = (AverageSearchDeep * 99 + static_cast<float>(nodes[best].level)) / 100;
    return items[best];
  }

  // The items that the search for the closest one visits, in that order.
  std::vector<Ref<T>> FindClose(Vec3 position) {
    FindClosest(position);
    std::vector<Ref<T>> visited;
    for (const int index : _open) visited.push_back(items[index]);
    return visited;
  }

 private:
  static constexpr int kNone = -1;

  struct KdNode {
    Vec3 position;  // where the item was at the last rebuild
    int level = 0;
    int left = kNone;
    int right = kNone;
  };

  // Items are measured where they are now; the shape of the tree changes only with a rebuild.
  // A destroyed item keeps its last place, so that the search can still pass it.
  Vec3 PositionOf(int node) const {
    return items[node] ? items[node]->Object().Position() : nodes[node].position;
  }

  float OffsetFromSplit(int node, Vec3 position) const {
    const int level = nodes[node].level;
    const int axis = _just2D ? level % 2 * 2 : level % 3;
    return position[axis] - PositionOf(node)[axis];
  }

  // Item i belongs to node i; node 0 is the root.
  std::vector<Ref<T>> items;
  std::vector<KdNode> nodes;
  std::vector<int> _open;
  double _LastUpdate = -1;
  bool _just2D;
};

}  // namespace dunholt
