/*
 * Finds ways through two separate kinds of waypoint network. Graph turns its edge lists into
 * adjacency lists once, in Started, and FindPath searches those breadth first, so it must not be
 * asked earlier. GraphManager links nodes by distance and searches them depth first. Both searches
 * note from where each node was first reached and leave it to ConstructPath to walk those notes
 * back.
 */
#include "customers/navigation/graph.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace dunholt {
namespace {

// From `start` to `target`, given where each step came from.
template <class T>
std::vector<T> ConstructPath(const std::map<T, T>& parentMap, T start, T target) {
  // The map must lead from target back to start. If 5 was reached from 3 and 3 from 0, this
  // gathers 5, 3, 0 and reverses them. With start equal to target the path is that one node.
  std::vector<T> path{target};
  while (path.back() != start) path.push_back(parentMap.at(path.back()));
  std::ranges::reverse(path);
  return path;
}

}  // namespace

// The upper bound is left out, so this gives 2 or 3.
int Graph::DrawFarNode() { return Random::Range(2, 4); }

void Graph::Started() {
  adjacencyList.resize(nodes.size());
  for (std::size_t k = 0; k < edges1.size(); ++k) {
    // A node listed twice is folded into its first number, here as in FindPath, so that both
    // agree: if slots 1 and 4 hold the same object, edge 4-2 is stored as 1-2.
    const int a = NumberOf(nodes.at(edges1[k]));
    const int b = NumberOf(nodes.at(edges2.at(k)));
    // An empty slot has no number, and -1 must not be used as an index.
    if (a < 0 || b < 0) continue;
    adjacencyList[a].push_back(b);
    adjacencyList[b].push_back(a);
  }
}

int Graph::NumberOf(Ref<SceneObject> node) const {
  const auto found = std::ranges::find(nodes, node);
  // The null check comes first because a null reference could otherwise match an empty slot.
  return node && found != nodes.end() ? static_cast<int>(found - nodes.begin()) : -1;
}

std::vector<Ref<SceneObject>> Graph::FindPath(Ref<SceneObject> start,
                                              Ref<SceneObject> target) const {
  const int from = NumberOf(start);
  const int to = NumberOf(target);
  if (from < 0 || to < 0) return {};
  // The start counts as reached from itself, which keeps the search from entering it again.
  std::map<int, int> cameFrom{{from, from}};
  for (std::deque<int> queue{from}; !queue.empty(); queue.pop_front()) {
    for (const int neighbour : adjacencyList.at(queue.front())) {
      // Only the first arrival at a node is kept and queued. Breadth first, that is the one with
      // the fewest hops.
      if (cameFrom.emplace(neighbour, queue.front()).second) queue.push_back(neighbour);
    }
  }
  if (!cameFrom.contains(to)) return {};
  std::vector<Ref<SceneObject>> path;
  for (const int number : ConstructPath(cameFrom, from, to)) path.push_back(nodes[number]);
  return path;
}

SceneObject& Paths::GetNextWaypoint(Ref<SceneObject> currentWaypoint) const {
  // After the last child the index equals the count and wraps: 0, 1, 2, 0 for three children.
  const int next = currentWaypoint ? currentWaypoint->SiblingIndex() + 1 : 0;
  return Object().Child(next < Object().ChildCount() ? next : 0);
}

void GraphManager::AutoConnectNodes(float maxDistance) {
  for (const auto& node : nodes) {
    node->neighbors.clear();
    for (const auto& other : nodes) {
      const float distance = glm::distance(node->Object().Position(), other->Object().Position());
      if (other != node && distance <= maxDistance) node->neighbors.push_back(other);
    }
  }
}

std::vector<Ref<Node>> GraphManager::DFS(Node& start, Node& target) {
  std::map<Node*, Node*> parentMap{{&start, &start}};
  std::vector<Node*> stack{&start};
  while (!stack.empty()) {
    Node* node = stack.back();
    stack.pop_back();
    if (node == &target) {
      const std::vector<Node*> path = ConstructPath(parentMap, &start, &target);
      return {path.begin(), path.end()};
    }
    for (const auto& neighbor : node->neighbors) {
      // Nodes are marked when pushed, not when popped, so none is stacked twice and a cycle can't
      // go on for ever.
      if (parentMap.emplace(&*neighbor, node).second) stack.push_back(&*neighbor);
    }
  }
  return {};
}

void GraphManager::PrintPath(const std::vector<Ref<Node>>& path) {
  if (path.empty()) return Log::Info("No path found!");
  std::string names;
  for (const auto& node : path) names += (names.empty() ? "" : " -> ") + node->Object().name;
  Log::Info("Path: {}", names);
}

}  // namespace dunholt
