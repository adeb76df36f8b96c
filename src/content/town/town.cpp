#include "content/town/town.h"

#include "content/art/palette.h"
#include "content/town/scenery.h"
#include "engine/render/environment.h"
#include "framework/layers.h"
#include "player/day/day_controller.h"

namespace dunholt {
namespace {

using namespace plan;
using namespace town;

// One floor under everything, and thick unseen walls wherever the town ends.
void AddLimits(SceneObject& limits) {
  constexpr float kThick = 6;
  const Rect outer = Grown(kTown, kThick);
  AddSolid(limits, Over(outer, -kThick, 0), layers::kFloor, tags::kFloor);
  AddSolid(limits, Over(outer, kSkyLimit, kSkyLimit + kThick), layers::kBoundary, tags::kCeiling);
  const Rect beyond[] = {
      {outer.min, {kTown.min.x, outer.max.y}},
      {{kTown.max.x, outer.min.y}, outer.max},
      {outer.min, {outer.max.x, kTown.min.y}},
      {{outer.min.x, kTown.max.y}, outer.max},
      // The water on either side of the pier, and beyond it.
      {{kHeadlandEast, kQuay}, {kPierWalk.min.x, kPierWalk.max.y}},
      {{kHeadlandEast, kPierHead.min.y}, {kPierHead.min.x, kTown.max.y}},
      {{kPierWalk.max.x, kQuay}, {kTown.max.x, kPierWalk.max.y}},
      {{kPierHead.max.x, kPierHead.min.y}, kTown.max},
      {{kPierHead.min.x, kPierHead.max.y}, {kPierHead.max.x, kTown.max.y}},
      // The back yards.
      {kTown.min, {kWarehouse.min.x - kWallThickness, kGarden.min.y}},
      {{kFirstRoom.min.x, kTown.min.y}, {kTown.max.x, kSalesFloor.min.y - kWallThickness}},
  };
  for (const Rect& area : beyond) AddBoundary(limits, area);
}

void AddDaylight(SceneObject& town, MeshRenderer& sea) {
  SceneObject& sun = town.AddChild("Sun");
  auto& environment = sun.Add<Environment>();
  environment.hazeStart = 50;
  environment.hazeEnd = kHorizon;
  auto& day = sun.Add<DayController>();
  // The sun crosses over the water, so that it shines on the shop's front all day.
  day.sunYaw = 180;
  day.oceanMesh = sea;
  day.oceanDayMat = palette::kWater;
  day.oceanNightMat = Color::Hex(0x3F78B0);
}

}  // namespace

void AddTown(SceneObject& scene) {
  SceneObject& town = scene.AddChild("Town");
  AddLimits(town.AddChild("Limits"));
  AddStreet(town.AddChild("Street"));
  AddNeighbours(town.AddChild("Neighbours"));
  AddGarden(town.AddChild("Garden"));
  AddDoves(town);
  AddDaylight(town, AddWaterside(town.AddChild("Waterside")));
}

}  // namespace dunholt
