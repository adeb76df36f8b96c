// The one place that reads, adds and takes the building materials that the player holds.
#pragma once

#include <vector>

#include "building/house/building_house_container.h"
#include "engine/core/ref.h"

namespace dunholt {

class SceneObject;

namespace HouseMaterialManager {

// Reading a kind for the first time enters it in the save, with 0.
int GetMaterialAmount(HouseMaterialType matType);
// Icons fly to the HUD from `iconSpawn`, a thing in the world, or else from their usual place.
void AddMaterial(HouseMaterialType materialType, int amount, Ref<SceneObject> iconSpawn = {});
// Without icons.
void AddMaterials(const std::vector<HouseMaterialRequire>& requiredMaterials);
void DeductMaterial(HouseMaterialType materialType, int amount);
void DeductMaterials(const std::vector<HouseMaterialRequire>& requiredMaterials);
// Takes them all when all are held, and otherwise nothing.
bool HasEnoughMaterials(const std::vector<HouseMaterialRequire>& requiredMaterials);

}  // namespace HouseMaterialManager
}  // namespace dunholt
