// The models of the store's decorations, by their names in the catalogue. A piece that stands has
// its origin on the floor, one that hangs on a wall has it on the wall and faces +z, and one that
// hangs from the ceiling has it at the ceiling.
#pragma once

#include <string_view>

#include "engine/render/mesh.h"

namespace dunholt {

// Null for a name that has no model.
MeshPtr DecorMesh(std::string_view nameDecor);

}  // namespace dunholt
