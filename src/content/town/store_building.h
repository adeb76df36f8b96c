// The shop and its warehouse as a building: walls, floors, roof, and the parts that money opens.
#pragma once

#include <string_view>

#include "engine/render/mesh.h"

namespace dunholt {

class SceneObject;

// Descendants of the store that rules switch or repaint.
inline constexpr char kStorageDoorsName[] = "StorageDoors";  // both doors of the warehouse
inline constexpr char kStoreCameraName[] = "StoreCamera";
inline constexpr char kStoreRoofName[] = "StoreRoof";  // its renderer's tint is the roof's colour
inline constexpr char kStoreNameName[] = "StoreName";  // its renderer draws a StoreNameMesh

// Returns the store's root, at the origin: the parent of sections, shelves and registers.
SceneObject& AddStoreBuilding(SceneObject& scene);

// The lettering of the sign above the door.
MeshPtr StoreNameMesh(std::string_view name, Color ink);

}  // namespace dunholt
