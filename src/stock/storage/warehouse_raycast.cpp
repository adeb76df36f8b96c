/*
 * Outlines the whole rack and shows a hint when the hands are empty, or colours the row's outline
 * by whether it would take the carried product. OnExit clears both, whichever OnEnter chose.
 */
#include "stock/storage/warehouse_raycast.h"

#include "engine/render/mesh_renderer.h"
#include "player/aim/identify_objects.h"
#include "player/hud/notices.h"
#include "stock/boxes/box.h"
#include "stock/placement/game_item_display.h"
#include "stock/storage/box_in_storage.h"

namespace dunholt {

void WarehouseRaycast::Started() { StyleOutlines({warehouseEffect}, OutlineVisibility::Normal); }

void WarehouseRaycast::OnEnter() {
  ItemRaycast::OnEnter();
  const Ref<SceneObject> carried = IdentifyObjects::Instance()->boxInHand;
  if (!carried) {
    warehouseEffect->SetHighlighted(true);
    PopupForceNotification::Show(NotiScript::moveShelf);
    return;
  }
  const Ref<BoxProduct> box = carried->Get<BoxProduct>();
  // Red needs a product box and a row that already has a different product; an empty row shows
  // green.
  const bool refused =
      box && storage->idProduct != BoxInStorage::kNoProduct && storage->idProduct != box->IdItem();
  SetOutlines(showHightlight, refused ? outlineRedColor : outlineGreenColor);
}

void WarehouseRaycast::OnExit() {
  ItemRaycast::OnExit();
  SetOutlines(false, outlineGreenColor);
  warehouseEffect->SetHighlighted(false);
  PopupForceNotification::Dismiss();
}

}  // namespace dunholt
