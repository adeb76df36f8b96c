// The data manager's copies between a shelf and its saved record.
#include <algorithm>

#include "shell/save/data_manager.h"
#include "shell/save/world_prefs.h"
#include "stock/shelves/area_storage.h"
#include "stock/shelves/shelf.h"

namespace dunholt {

// Overwrites an existing record and never adds one: a shelf whose name has no record is skipped.
// That is why ShelfManager::CreatNewShelf files an empty record before it saves.
void DataManager::SaveShelfData(BaseShelf& shelf) {
  if (ShelfDTO* dto = LoadShelfData(shelf.Object().name)) ShelfToShelfDTO(*dto, shelf);
}

void DataManager::DeleteShelf(BaseShelf& shelf) {
  // The key is built afresh from kind, size and id, so these must still be what they were when the
  // record was filed.
  DeleteShelfByKey(ShelfKey(shelf.shelfType, shelf.shelfSize, shelf.id));
}

void DataManager::ShelfToShelfDTO(ShelfDTO& dto, BaseShelf& shelf) {
  dto.id = shelf.id;
  dto.position = shelf.Object().Position();
  dto.rotation = shelf.Object().Rotation();
  shelf.WriteRecord(dto);
}

void DataManager::ShelfDTOToShelf(const ShelfDTO& dto, BaseShelf& shelf) {
  // ShelfManager::Restore sets the id again from the save key after this copy, so there the key
  // wins.
  shelf.id = dto.id;
  shelf.Object().SetPosition(dto.position);
  shelf.Object().SetRotation(dto.rotation);
  shelf.ReadRecord(dto);
}

void DataManager::ShelfCompartmentToShelfCompartmentDTO(ShelfCompartmentDTO& dto,
                                                        const ShelfCompartment& compartment) {
  // Not the compartment's index: ShelfManager::UpdateShelfCompartmentInfor fills this id with the
  // product's quantityPerShelf.
  dto.id = compartment.id;
  dto.productID = compartment.idProduct;
  dto.productName = compartment.productName;
  dto.productQuantity = compartment.productQuantity;
}

void DataManager::ShelfCompartmentDTOToShelfCompartment(const ShelfCompartmentDTO& dto,
                                                        ShelfCompartment& compartment) {
  compartment.id = dto.id;
  compartment.idProduct = dto.productID;
  compartment.productName = dto.productName;
  // A damaged record's negative count would take units from the next box put in.
  compartment.productQuantity = std::max(dto.productQuantity, 0);
  compartment.sizeContain = dto.sizeContain;
}

}  // namespace dunholt
