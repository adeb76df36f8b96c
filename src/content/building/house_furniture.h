// The furniture of the player's house: its templates in the pool "House Furniture", their pictures,
// and the manager that keeps the placed pieces.
#pragma once

namespace dunholt {

class SceneObject;

void AddHouseFurniture(SceneObject& site);

}  // namespace dunholt
