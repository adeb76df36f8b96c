// The walkable mesh of a scene, and the questions that can be asked of it.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace dunholt {

// Makes the mesh from the shown colliders of `layers`, leaving out triggers and whatever belongs to
// a body or an agent. The first build is done whole, in the first frame or for the first query if
// that comes sooner. A scene has one surface.
class NavSurface final : public Component {
 public:
  // In the world.
  Bounds bounds = Bounds::Around(kZero, {40, 8, 40});
  LayerMask layers = kAllLayers;
  float agentRadius = 0.25f;
  float agentHeight = 1.7f;
  float stepHeight = 0.3f;
  // Nothing above this world height is a floor, so nobody is ever sent onto a counter.
  float highestFloor = 0.35f;

  // Takes the colliders as they are now and redoes the tiles that changed over the next frames.
  // The old mesh serves until the new one is whole, and agents keep their destinations.
  void Rebuild();
  bool IsRebuilding() const;

 private:
  void Shown() override;
  void Hidden() override;
};

struct NavPath {
  // From the start to the end, both moved onto the mesh; empty when either is far from it.
  std::vector<Vec3> corners;
  // False when the path only leads as near to the end as one can get.
  bool complete = false;

  float Length() const;
};

namespace Nav {

// The nearest point of the mesh, if one is within maxDistance.
std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);
NavPath FindPath(Vec3 from, Vec3 to);

}  // namespace Nav

}  // namespace dunholt
