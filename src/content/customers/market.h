// The store's registry with the places that it deals out, its sign, and the ways to it.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace dunholt {

class SceneObject;

// Call it once the store has its trash can.
void AddMarket(SceneObject& store);
void AddStoreSign(SceneObject& store);
// Over an area (x, z) of level floor.
void AddWalkableMesh(SceneObject& scene, const Rect& area);
// The waypoints, and the spawner that sends customers along them.
void AddCustomers(SceneObject& scene);

// Lists a shelf or rack with the store. Call it once the shelf has its compartments. Customers
// stand at `standPoints`, which are local, and reach towards -z; a rack has none.
void OpenToCustomers(SceneObject& shelf, const std::vector<Vec3>& standPoints,
                     bool isFreezer = false);

}  // namespace dunholt
