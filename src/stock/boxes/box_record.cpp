// The data manager's copies between a box and its saved record.
#include "shell/save/data_manager.h"
#include "shell/save/world_prefs.h"
#include "stock/boxes/box.h"
#include "stock/boxes/fill_product_item.h"

namespace dunholt {

// Updates an existing record only: a box whose key finds none is left unsaved without notice. Its
// type and id must therefore still be the ones it was filed under.
void DataManager::SaveBoxData(Box& box) {
  BoxDTO* dto = BoxContainerPrefs().boxDataContainer.Find(BoxKey(box.type, box.id));
  if (dto) BoxToBoxDTO(*dto, box);
}

void DataManager::DeleteBox(Box& box) { DeleteBoxKey(BoxKey(box.type, box.id)); }

// The whole record is replaced, so a member that is not listed here falls back to its default. The
// new value is complete before it is assigned, which is why unknownMembers can still be read from
// the old one.
void DataManager::BoxToBoxDTO(BoxDTO& dto, Box& box) {
  dto = {.id = box.id,
         .idItem = box.IdItem(),
         .position = box.Object().Position(),
         .rotation = box.Object().Rotation(),
         .typeSizeContain =
             box.fillProductItem ? box.fillProductItem->sizeContain : TypeSizeContain::None,
         .type = box.type,
         .quantity = box.quantity,
         .shelfSize = box.shelfSize,
         .shelfType = box.shelfType,
         .boxItemType = box.boxItemType,
         .isBoxFuniture = box.isBoxFuniture,
         .inStorage = box.inStorage,
         .idShelf = box.idShelf,
         .idRow = box.idRow,
         .idColumn = box.idColumn,
         .decorId = box.decorId,
         .decorName = box.decorName,
         // What a newer build wrote into the record was lost at the box's first save.
         .unknownMembers = dto.unknownMembers};
}

void DataManager::BoxDTOToBox(const BoxDTO& dto, Box& box) {
  box.id = dto.id;
  box.SetIdItem(dto.idItem);
  box.Object().SetPosition(dto.position);
  box.Object().SetRotation(dto.rotation);
  if (box.fillProductItem) box.fillProductItem->sizeContain = dto.typeSizeContain;
  box.type = dto.type;
  // Sets the number alone. FillProductItem::LoadProduct reads it to decide how many units to
  // spawn, so this copy has to come before the load.
  box.quantity = dto.quantity;
  box.shelfSize = dto.shelfSize;
  box.shelfType = dto.shelfType;
  box.boxItemType = dto.boxItemType;
  box.isBoxFuniture = dto.isBoxFuniture;
  box.inStorage = dto.inStorage;
  box.idShelf = dto.idShelf;
  box.idRow = dto.idRow;
  box.idColumn = dto.idColumn;
  box.decorId = dto.decorId;
  box.decorName = dto.decorName;
}

}  // namespace dunholt
