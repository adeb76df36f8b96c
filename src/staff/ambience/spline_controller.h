// What keeps the street alive: it sends walkers along the footpaths and a plane across the sky.
#pragma once

#include "engine/core/random.h"
#include "engine/motion/spline.h"

namespace dunholt {

// A footpath through its children.
class PathController : public Component {
 public:
  std::vector<Ref<SceneObject>> nodes;

 private:
  void Started() override { nodes = Object().Children(); }
};

// Stands beside a SplineFollower.
class Plane : public Component {
 public:
  void SetSpline(const Spline& spline) { Get<SplineFollower>()->SetSpline(spline); }
  // For the end of its flight.
  void Retire() { Object().Destroy(); }
};

class SplineController : public Component {
 public:
  static constexpr const char* kPool = "NPC";
  static constexpr int MaxSpawn = 8;

  std::vector<Ref<PathController>> road_Walk;
  // The walkers are "Bot_1" to "Bot_<maxBot>".
  int maxBot = 1;
  std::string planeTemplate;
  std::vector<Spline> planeSpline;

  void DeSpawn(SceneObject& walker);

 private:
  void Started() override;
  Routine SendWalkers();
  void SpawnWalker();
  Routine SendPlanes();

  // Walkers present.
  int cnt = 0;
  // They are scenery, and leave the game's own draws alone.
  RandomSource chance;
};

}  // namespace dunholt
