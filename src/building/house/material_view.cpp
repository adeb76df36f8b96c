/*
 * Fills the recycled cells of the material list from a pointer list built over the shipped table,
 * and closes the other panels of a group when one of its buttons is pressed.
 */
#include "building/house/material_view.h"

#include <fmt/core.h>

#include "building/house/house_material_manager.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace dunholt {

// A table of 15 materials gives 17 cells, with null at indexes 15 and 16.
void MaterialViewContent::UpdateListProduct() {
  materialStats.clear();
  for (const HouseMaterialStat& material : BuildingHouseContainer::Shipped().materialsStat) {
    materialStats.push_back(&material);
  }
  materialStats.insert(materialStats.end(), kLockedCells, nullptr);
}

void MaterialViewContent::SetCell(SceneObject& cell, int index) {
  cell.Get<MaterialViewItem>()->LoadInfor(materialStats[index]);
}

void MaterialViewItem::LoadInfor(const HouseMaterialStat* materialStat) {
  lockBg->SetActive(!materialStat);
  chooseBtn->SetInteractable(materialStat != nullptr);
  // A recycled cell would otherwise go on showing the description of the material it last held.
  HideDes();
  if (!materialStat) return;
  matImg->SetSprite(Sprite(materialStat->matIcon));
  matName->SetText(materialStat->Name());
  countParam->SetText(
      fmt::format("x{}", HouseMaterialManager::GetMaterialAmount(materialStat->matType)));
  desText->SetText(materialStat->Description());
}

void HouseMaterialViewBtn::Started() { btn->onClick.Subscribe(*this, &HouseMaterialViewBtn::View); }

void HouseMaterialViewBtn::SetData(int number, ListHouseMaterialViewBtn& group) {
  id = number;
  list = group;
}

// SetCurrentChoose skips this id, so a second press leaves the panel closed.
void HouseMaterialViewBtn::View() {
  SetView(!view->IsActiveSelf());
  list->SetCurrentChoose(id);
}

// The id is the size before the push, so the first button gets 0 and SetCurrentChoose can compare
// ids with indexes.
void ListHouseMaterialViewBtn::Add(HouseMaterialViewBtn& button) {
  button.SetData(static_cast<int>(btns.size()), *this);
  btns.push_back(button);
}

void ListHouseMaterialViewBtn::SetCurrentChoose(int id) {
  for (int i = 0; i < std::ssize(btns); ++i) {
    if (i != id) btns[i]->SetView(false);
  }
}

}  // namespace dunholt
