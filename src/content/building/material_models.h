// The building materials as models, and from those the sprites "Material Icon/<kind>".
#pragma once

#include "building/house/house_material_type.h"
#include "engine/render/mesh.h"

namespace dunholt {

// It stands on y = 0 and is about 0.7 across.
MeshPtr MaterialMesh(HouseMaterialType type);

}  // namespace dunholt
