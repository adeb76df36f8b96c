// The waypoints by which customers and thieves come to the store and leave it.
#pragma once

#include <vector>

#include "framework/singleton.h"

namespace dunholt {

class Graph : public SceneSingleton<Graph> {
 public:
  std::vector<Ref<SceneObject>> nodes;
  // Edge k joins the nodes numbered edges1[k] and edges2[k], both ways.
  std::vector<int> edges1;
  std::vector<int> edges2;

  // Inside the door.
  Ref<SceneObject> StoreNode() const { return nodes.at(0); }
  // The nearest to the door of those that are out of sight.
  Ref<SceneObject> NearNode() const { return nodes.at(nodes.size() - 2); }
  // The number of one of the two far nodes.
  static int DrawFarNode();

  // With the fewest hops, both ends included. Empty when there is no way.
  std::vector<Ref<SceneObject>> FindPath(Ref<SceneObject> start, Ref<SceneObject> target) const;

 private:
  void Started() override;
  // Of a node that is listed twice, the first; -1 for anything else.
  int NumberOf(Ref<SceneObject> node) const;

  // By node number.
  std::vector<std::vector<int>> adjacencyList;
};

// A closed loop through its children.
class Paths : public Component {
 public:
  // The first for none.
  SceneObject& GetNextWaypoint(Ref<SceneObject> currentWaypoint) const;
};

class Node : public Component {
 public:
  std::vector<Ref<Node>> neighbors;
};

// A network whose nodes are joined by nearness.
class GraphManager : public Component {
 public:
  std::vector<Ref<Node>> nodes;

  void AutoConnectNodes(float maxDistance);
  // Depth first, so not the shortest. Empty when there is no way.
  static std::vector<Ref<Node>> DFS(Node& start, Node& target);
  static void PrintPath(const std::vector<Ref<Node>>& path);
};

}  // namespace dunholt
