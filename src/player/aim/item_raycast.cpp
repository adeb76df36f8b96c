/*
 * Carries the aim from an item to its outlines. ItemRaycast reports enter and exit to the
 * GameItemStatus on its object, and ObjectRaycastDisplay, subscribed to that status, switches the
 * outlines of its model.
 */
#include "player/aim/item_raycast.h"

#include "engine/render/mesh_renderer.h"
#include "shell/config/config_gameplay.h"
#include "stock/placement/game_item_status.h"

namespace dunholt {

void ItemRaycast::Created() {
  outlineWidth = ConfigExtension::GetConfigGameplay().outlineWidth;
  // Inactive children count too, so a part that is shown later can be outlined as well.
  highlightEffect = GetAllInChildren<Outline>(Inactive::Include);
  // Whichever of item and display is created first adds the status, and the other finds it.
  itemStatus = Object().GetOrAdd<GameItemStatus>();
}

void ItemRaycast::OnEnter() { itemStatus->IsHighlighted(true); }

void ItemRaycast::OnExit() { itemStatus->IsHighlighted(false); }

void ItemRaycast::SetOutlines(bool highlighted, Color color) {
  for (const Ref<Outline>& effect : highlightEffect) {
    // The list is gathered once, in Created, so entries that have become null since are passed
    // over.
    if (!effect) continue;
    effect->color = color;
    effect->width = outlineWidth;
    effect->SetHighlighted(highlighted);
  }
}

void ObjectRaycastDisplay::Created() {
  highlightEffects_ = GetAllInChildren<Outline>(Inactive::Include);
  for (const Ref<Outline>& effect : highlightEffects_) {
    effect->SetHighlighted(false);
    effect->onTop = true;
    effect->coversChildren = true;
    effect->color = greenOutline;
    effect->width = ConfigExtension::GetConfigGameplay().outlineWidth;
  }
  Ref<GameItemStatus> status = GetInParents<GameItemStatus>();
  // The item may come later on the same object and not have added its status yet; found none, the
  // outline would never light.
  if (Get<ItemRaycast>()) status = Object().GetOrAdd<GameItemStatus>();
  // Without a status the outlines simply stay off, as set above.
  if (!status) return;
  status->SubscribeToHighlightStatusUpdate(*this,
                                           &ObjectRaycastDisplay::HandleHighlightStatusUpdate);
}

void ObjectRaycastDisplay::HandleHighlightStatusUpdate(bool highlighted) {
  for (const Ref<Outline>& effect : highlightEffects_) effect->SetHighlighted(highlighted);
}

}  // namespace dunholt
