/*
 * Keeps the counts of materials in the save's map, which all functions here reach through Held.
 * Taking materials is unchecked, except through HasEnoughMaterials, which tests a whole list
 * first.
 */
#include "building/house/house_material_manager.h"

#include <map>

#include "building/house/house_progress.h"
#include "player/hud/popup_game_play.h"

namespace dunholt::HouseMaterialManager {
namespace {

int& Held(HouseMaterialType type) { return house::Saved().houseMaterialsAmount[type]; }

}  // namespace

int GetMaterialAmount(HouseMaterialType matType) { return Held(matType); }

void AddMaterial(HouseMaterialType materialType, int amount, Ref<SceneObject> iconSpawn) {
  // The count is saved before the HUD is told, so a gain also counts where there is no HUD.
  Held(materialType) += amount;
  if (const auto hud = PopupGamePlay::Instance()) {
    hud->ClaimHouseMaterial(materialType, iconSpawn, amount);
  }
}

void AddMaterials(const std::vector<HouseMaterialRequire>& requiredMaterials) {
  for (const auto& [material, amount] : requiredMaterials) Held(material.matType) += amount;
}

// Nothing stops the count from going below zero, so callers must check the amount first.
void DeductMaterial(HouseMaterialType materialType, int amount) { Held(materialType) -= amount; }

void DeductMaterials(const std::vector<HouseMaterialRequire>& requiredMaterials) {
  for (const auto& [material, amount] : requiredMaterials) DeductMaterial(material.matType, amount);
}

bool HasEnoughMaterials(const std::vector<HouseMaterialRequire>& requiredMaterials) {
  // A list may name a kind more than once.
  std::map<HouseMaterialType, int> needed;
  for (const auto& [material, amount] : requiredMaterials) {
    // Sums repeated kinds: with 5 held, a list asking for 3 and then 4 of one kind passes at 3 and
    // fails at 7.
    const int soFar = needed[material.matType] += amount;
    if (Held(material.matType) < soFar) return false;
  }
  // Reached only when the whole list has passed, so a failed check takes nothing.
  DeductMaterials(requiredMaterials);
  return true;
}

}  // namespace dunholt::HouseMaterialManager
