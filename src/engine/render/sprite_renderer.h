// A picture in the world of a flat game. Its sprites are meshes cut out in the xy plane and seen
// along +z, so they stay crisp at any size and share the renderer's draw calls.
#pragma once

#include "engine/render/mesh_renderer.h"

namespace dunholt {

using SpriteRenderer = MeshRenderer;
using WorldSprite = MeshPtr;

}  // namespace dunholt
