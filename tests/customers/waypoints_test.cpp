// The waypoint graph and the other small ways of finding a path.
#include "customers/navigation/graph.h"
#include "support/game_test.h"

namespace dunholt {
namespace {

using WaypointsTest = GameTest;

TEST_F(WaypointsTest, APathHasTheFewestHopsAndTiesGoToTheEarlierEdge) {
  SceneObject& scene = LaunchEmpty();
  auto& graph = scene.AddChild("Graph").Add<Graph>();
  for (int i = 0; i < 5; ++i) graph.nodes.push_back(scene.AddChild(std::to_string(i)));
  // The two lists pair up by index into the edges 0-1, 1-2, 0-3 and 3-2, with node 4 left alone.
  // From 2 to 0 both ways take two hops, and 1-2 stands before 3-2, so the path is "210". It also
  // walks those edges backwards.
  graph.edges1 = {0, 1, 0, 3};
  graph.edges2 = {1, 2, 3, 2};
  StepFrames();

  const auto path = [&](Ref<SceneObject> from, int to) {
    std::string names;
    for (const auto& node : graph.FindPath(from, graph.nodes[to])) names += node->name;
    return names;
  };
  EXPECT_EQ(path(graph.nodes[2], 0), "210");
  EXPECT_EQ(path(graph.nodes[3], 0), "30");
  EXPECT_EQ(path(graph.nodes[1], 1), "1");
  EXPECT_EQ(path(graph.nodes[4], 0), "");
  // The scene object is not a node of the graph, which gives an empty path and not an error.
  EXPECT_EQ(path(scene, 0), "");
}

TEST_F(WaypointsTest, ANetworkJoinsNearNodesAndSearchesTheLastNeighbourFirst) {
  SceneObject& scene = LaunchEmpty();
  auto& network = scene.AddChild("Network").Add<GraphManager>();
  for (const Vec3 at : {Vec3{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}, {5, 0, 5}}) {
    network.nodes.push_back(scene.AddChild("Node", at).Add<Node>());
  }
  // The sides of the unit square are exactly 1 long and are joined; its diagonals, about 1.41, are
  // not. Node 0 therefore has neighbours 1 and 2, and the search goes through 2, the later one.
  // The fifth node is out of reach.
  network.AutoConnectNodes(1);
  const auto& nodes = network.nodes;
  EXPECT_TRUE(GraphManager::DFS(*nodes[0], *nodes[3]) ==
              (std::vector{nodes[0], nodes[2], nodes[3]}));
  EXPECT_TRUE(GraphManager::DFS(*nodes[0], *nodes[4]).empty());
}

}  // namespace
}  // namespace dunholt
