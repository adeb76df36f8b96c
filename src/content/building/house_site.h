// The house plot with all that belongs to it: the stages, board, worker, storehouse and pickups.
#pragma once

namespace dunholt {

class SceneObject;

void AddHouseSite(SceneObject& scene);

}  // namespace dunholt
