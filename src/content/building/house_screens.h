// Gives two of the HUD's plain buttons their parts in building the house.
#pragma once

namespace dunholt {

class SceneObject;

void WireMaterialsButton(SceneObject& object);
void WireBuildProgressButton(SceneObject& object);

}  // namespace dunholt
