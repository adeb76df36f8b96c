// Everything around the shop: ground, street, neighbours, waterside, daylight and the world's
// edges.
#pragma once

namespace dunholt {

class SceneObject;

void AddTown(SceneObject& scene);

}  // namespace dunholt
