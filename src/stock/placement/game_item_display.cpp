/*
 * Turns the flags of an item's GameItemStatus into what the player sees: outlines while it is
 * aimed at, and a tinted ghost in place of the real model while it is moved. Subscribing calls the
 * handler at once with the present value, so whatever a handler uses must be set up before its
 * subscription. The moving flag drives the swap of model and ghost and switches the obstacle
 * volume, while the position flag only picks the tint.
 */
#include "stock/placement/game_item_display.h"

#include "building/furniture/house_furniture_object.h"
#include "engine/render/mesh_renderer.h"
#include "player/aim/item_raycast.h"
#include "shell/config/config_gameplay.h"
#include "stock/placement/game_item_status.h"
#include "stock/placement/shelf_movement.h"

namespace dunholt {
namespace {

Color ValidityColor(bool valid) {
  const ConfigGameplay& config = ConfigExtension::GetConfigGameplay();
  return valid ? config.valid : config.invalid;
}

}  // namespace

void StyleVisibility(const Outlines& outlines, OutlineVisibility visibility) {
  for (const Ref<Outline>& outline : outlines) {
    if (outline) outline->onTop = visibility == OutlineVisibility::OnTop;
  }
}

void StyleOutlines(const Outlines& outlines, OutlineVisibility visibility) {
  StyleVisibility(outlines, visibility);
  for (const Ref<Outline>& outline : outlines) {
    outline->SetHighlighted(false);
    outline->color = ItemRaycast::outlineGreenColor;
    outline->width = ConfigExtension::GetConfigGameplay().outlineWidth;
  }
}

void SwitchOutlines(const Outlines& outlines, bool on) {
  for (const Ref<Outline>& outline : outlines) {
    if (outline) outline->SetHighlighted(on);
  }
}

void ShelfRenderer::SetColorValid(bool valid) {
  SetColor(ValidityColor(valid));
  SetImage(valid);
}

void ShelfRenderer::SetImage(bool valid) {
  if (!obstacle) return;
  for (const auto& image : obstacle->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
    image->tint = ValidityColor(valid);
  }
}

void ShelfRenderer::SetColor(Color color) {
  for (const auto& renderer : GetAllInChildren<MeshRenderer>(Inactive::Include)) {
    renderer->SetGhost(color);
  }
}

void GameItemDisplay::Created() {
  obstacleCollision = GetInChildren<ObstacleCollision>(Inactive::Include);
  shelfRenderer = shelfMirror->Get<ShelfRenderer>();
  highlightEffects = shelfReal->GetAllInChildren<Outline>(Inactive::Include);
  StyleOutlines(highlightEffects, OutlineVisibility::OnTop);

  // The outlines are styled by now, and must be: styling switches them off, which would undo a
  // highlight that the first call had just shown.
  itemStatus = GetInParents<GameItemStatus>();
  if (!itemStatus) return;
  itemStatus->SubscribeToHighlightStatusUpdate(*this, &GameItemDisplay::UpdateHighLightStatus);
  itemStatus->SubscribeToPositionValidStatusUpdate(
      *this, &GameItemDisplay::HandlePositionValidStatusChange);
  itemStatus->SubscribeToStatusChange(*this, &GameItemDisplay::HandleStatusChange);
}

// This hides the obstacle, which must first have been shown once, to register.
void GameItemDisplay::Started() {
  if (itemStatus)
    itemStatus->SubscribeToMovingStatusUpdate(*this, &GameItemDisplay::UpdateMovingStatus);
}

// A shelf's model is outlined plainly while aimed at, by the same outline.
void GameItemDisplay::UpdateHighLightStatus(bool isActive) {
  // Set again at each highlight, since the same outline may have been made plain in between.
  // Switching off leaves the setting alone.
  if (isActive) StyleVisibility(highlightEffects, OutlineVisibility::OnTop);
  SwitchOutlines(highlightEffects, isActive);
}

void GameItemDisplay::UpdateCurrentLevelShelf(SceneObject& newShelfReal) {
  shelfReal = newShelfReal;
  shelfMirror->GetInChildren<MeshRenderer>(Inactive::Include)
      ->SetMesh(newShelfReal.Get<MeshRenderer>()->GetMesh());
}

void GameItemDisplay::UpdateMovingStatus(bool status) {
  ShowGhost(status);
  if (const auto furniture = GetInChildren<ObstacleCollisionHouseFurniture>(Inactive::Include)) {
    furniture->SetActive(status);
    furniture->ResetCollision();
  }
  if (!obstacleCollision) return;
  // Hiding ends the overlaps, so the count of a move starts from nothing.
  obstacleCollision->Off();
  // At rest a box's colliders go off and other items' stay enabled; during a move both are on.
  // With isBox true and status false this gives false || false, so off.
  obstacleCollision->ActiveCollided(status || !obstacleCollision->isBox);
  obstacleCollision->SetActive(status);
}

void GameItemDisplay::HandlePositionValidStatusChange(bool status) {
  if (shelfRenderer) shelfRenderer->SetColorValid(status);
}

// Only Moving acts here. Leaving that state does not bring the real model back; the moving flag
// does, through UpdateMovingStatus(false).
void GameItemDisplay::HandleStatusChange(GameItemState state) {
  if (state != GameItemState::Moving) return;
  // The flag may have been raised before this state was entered, so the tint is taken from its
  // stored value.
  HandlePositionValidStatusChange(itemStatus->PositionValid());
  ShowGhost(true);
}

void GameItemDisplay::ShowGhost(bool ghost) {
  shelfReal->SetActive(!ghost);
  shelfMirror->SetActive(ghost);
}

void TrashcanDisplay::Started() {
  highlightEffects = GetAllInChildren<Outline>();
  StyleOutlines(highlightEffects, OutlineVisibility::OnTop);
  // The lambda holds a bare `this`, which is sound because the subscription ends when its owner,
  // this component, is destroyed.
  GetInParents<GameItemStatus>()->SubscribeToHighlightStatusUpdate(
      *this, [this](bool on) { SwitchOutlines(highlightEffects, on); });
}

}  // namespace dunholt
