/*
 * Answers the player's aim and buttons at a shelf section, and runs display areas that keep their
 * own list of cakes. The raycast switches outlines and keeps isSelected; since every section hears
 * the shared signals, that flag decides which one acts. Cakes change hands in two steps: an offer
 * by signal, then a removal signal once the cake has found its new place.
 */
#include "cafe/cakes/cake_places.h"

#include "cafe/control/ui_control_manager.h"
#include "cafe/shelves/floor2_shelf.h"
#include "engine/render/mesh_renderer.h"
#include "framework/audio/audio_manager.h"
#include "stock/placement/game_item_display.h"

namespace dunholt {
namespace {

constexpr float kTurnSeconds = 0.25f;

CakeControllerManager& Signals() { return *CakeControllerManager::Instance(); }

}  // namespace

void PlaceCakeRaycast::Started() {
  StyleOutlines(highlightEffect, OutlineVisibility::OnTop);
  LoadShelfHE();
}

void PlaceCakeRaycast::LoadShelfHE() {
  if (!shelfHighlight) return;
  StyleOutlines({shelfHighlight}, OutlineVisibility::Normal);
}

void PlaceCakeRaycast::OnEnter() {
  isSelected = true;
  const UIState currentState = UIControlManager::Instance()->currentState;
  if (currentState == UIState::Free_hand) SwitchOutlines({shelfHighlight}, true);
  if (currentState == UIState::Selected_tray) SwitchOutlines(highlightEffect, true);
}

// Both outlines go off whatever the state, since it may have changed after OnEnter chose one of
// them.
void PlaceCakeRaycast::OnExit() {
  isSelected = false;
  SwitchOutlines({shelfHighlight}, false);
  SwitchOutlines(highlightEffect, false);
}

void PlaceCakeController::Shown() {
  shelfSection = Get<ShelfSection>();
  placeCakeRaycast = Get<PlaceCakeRaycast>();
  Listen(Signals().FillCake, &PlaceCakeController::PlaceCake);
  Listen(UIControlManager::Instance()->BtnClicked, &PlaceCakeController::HandleBtnClicked);
  Listen(Signals().RemoveCakeOnAreaPlace,
         [this](CakeProduct& cake) { shelfSection->RemoveOneItem(*cake.Get<ItemData>()); });
}

void PlaceCakeController::HandleBtnClicked(UIState state, UIButtonType type) {
  if (type != UIButtonType::Btn_PutInBox || state != UIState::Selected_tray) return;
  if (placeCakeRaycast->isSelected) PutCake();
}

// Only an offer: the tray stores it until the end of the frame and, if it has a free place, raises
// RemoveCakeOnAreaPlace, which Shown answers by dropping the item.
void PlaceCakeController::PutCake() { Signals().GetCake.Raise(shelfSection->TakeOneItem()); }

void PlaceCakeController::PlaceCake(Ref<SceneObject> cakeTransform) {
  if (!placeCakeRaycast->isSelected || !cakeTransform) return;
  if (shelfSection->TryAddItem(*cakeTransform->Get<ItemData>(),
                               *cakeTransform->Get<CakeProduct>())) {
    AudioManager::Instance()->PlayOneShot("Item_placed");
  }
}

void AreaPlaceCake::Shown() { Listen(Signals().RemoveCakeOnAreaPlace, &AreaPlaceCake::RemoveCake); }

void AreaPlaceCake::Started() {
  // CreateCake walks this list, so it must be filled first.
  spotPlaceProducts = PlacesIn(*this, typeSizeContain);
  CreateCake();
}

void AreaPlaceCake::CreateCake() {
  for (const Ref<SpotPlaceProduct>& place : spotPlaceProducts) {
    cakeProducts.push_back(CakeProduct::Spawn(cakeTemplate, *place));
  }
}

// Every area hears this signal; a cake that is not in the list leaves it unchanged.
void AreaPlaceCake::RemoveCake(CakeProduct& cake) { std::erase(cakeProducts, Ref(cake)); }

void AreaPlaceCake::PlaceCake(SceneObject& cakeTransform) {
  const Ref<SpotPlaceProduct> place = FirstFreeSpot(spotPlaceProducts);
  if (!place) return;
  CakeProduct& cake = *cakeTransform.Get<CakeProduct>();
  Signals().RemoveCakeOnTray.Raise(cake);
  // Frees the cake's old spot as well as claiming the new one, which FlyToPlace then uses as the
  // parent.
  cake.Occupy(place);
  cake.FlyToPlace(kTurnSeconds);
  cakeProducts.push_back(cake);
}

Ref<SceneObject> AreaPlaceCake::GetCakeOnAreaPlace() const {
  return cakeProducts.empty() ? nullptr : &cakeProducts.back()->Object();
}

}  // namespace dunholt
