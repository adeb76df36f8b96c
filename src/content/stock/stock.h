// The stock's part of the store scene: the shelf registry and the delivery bay.
#pragma once

namespace dunholt {

class SceneObject;

void AddStock(SceneObject& store);

}  // namespace dunholt
