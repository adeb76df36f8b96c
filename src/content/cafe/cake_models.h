// How each cake of the catalogue looks.
#pragma once

#include <string_view>

#include "engine/render/mesh.h"

namespace dunholt::cafe {

// Every cake fills this, standing on y = 0. The places of a tighter arrangement scale it down.
inline constexpr Vec3 kCakeCell{0.24f, 0.24f, 0.24f};

// Throws for a name without a model.
MeshPtr CakeMesh(std::string_view name);

}  // namespace dunholt::cafe
