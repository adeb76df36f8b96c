/*
 * Carries a chosen object from the start of its move to one of three endings: put down, cancelled
 * or sold. All three finish in End, which closes the movement and returns the controls to the free
 * hand. Selling takes two steps: Sell opens a popup, and the SellShelf event, heard since the
 * panel was shown, completes the sale.
 */
#include "cafe/control/ui_put_down_object_floor2.h"

#include "building/decor/shelf_decor.h"
#include "cafe/control/ui_control_manager.h"
#include "customers/store/market_manager.h"
#include "customers/store/shelf_in_market_manager.h"
#include "framework/events/game_play_event.h"
#include "shell/config/config_gameplay.h"
#include "stock/placement/shelf_movement.h"
#include "stock/shelves/shelf.h"
#include "stock/shelves/shelf_popups.h"

namespace dunholt {

void UIPutDownObjectFloor2::Created() {
  UIRotateObj::Created();
  followMask = ConfigExtension::GetConfigGameplay().layerMaskMoveShelfCashier;
  // The flag that keeps a cancel from saving: nothing placed upstairs is saved.
  isFireExitting = true;
}

void UIPutDownObjectFloor2::Shown() {
  UIRotateObj::Shown();
  Listen(GamePlayEvent::SellShelf, &UIPutDownObjectFloor2::CompleteSell);
}

void UIPutDownObjectFloor2::SetObjTransform(SceneObject& object) {
  UIRotateObj::SetObjTransform(object);
  StartMovement(false);
  CheckShelfDecor();
}

void UIPutDownObjectFloor2::CheckShelfDecor() {
  if (const Ref<ShelfDecor> slots = objTransform->Get<ShelfDecor>()) {
    slots->SetEnableAllDecorPlace(false);
  }
}

void UIPutDownObjectFloor2::CheckRayCast(PutDownPositionType type, Vec3 hitPoint) {
  using enum PutDownPositionType;
  // Ground is tested first, so it wins when a wall flag is set too: a hit at (2, 0.3, 5) becomes
  // (2, 0, 5). With none of the three flags the old target stays.
  if (HasFlag(type, Ground)) {
    objPositionTarget = {hitPoint.x, 0, hitPoint.z};
  } else if (HasFlag(type, Wall) || HasFlag(type, Ceiling)) {
    objPositionTarget = hitPoint;
  }
}

void UIPutDownObjectFloor2::PutDown() {
  UIRotateObj::PutDown();
  GamePlayEvent::BuildNavMesh.Raise();
  End();
}

void UIPutDownObjectFloor2::Cancel() {
  UIRotateObj::Cancel();
  GamePlayEvent::BuildNavMesh.Raise();
  End();
}

void UIPutDownObjectFloor2::Sell() {
  const Ref<BaseShelf> shelf = objTransform->Get<BaseShelf>();
  if (shelf && shelf->CheckCanShelf()) PopupSellShelf::Show(*shelf);
}

void UIPutDownObjectFloor2::CompleteSell() {
  UIRotateObj::CompleteSell();
  // Taken before End, so that the rest of the sale keeps to this object whatever ending the move
  // does to the panel.
  SceneObject& sold = *objTransform;
  End();
  sold.Off();
  const Ref<MarketManager> market = MarketManager::Instance();
  if (!market) return;
  if (const auto entry = sold.Get<ShelfInMarketManager>()) market->RemoveShelf(*entry);
  market->UpdateItemInMarket();
}

void UIPutDownObjectFloor2::End() {
  shelfMovement->OnEndMovement();
  // StartMovingAimedObject refuses to begin a move in any other state, so every ending has to come
  // through here.
  UIControlManager::Instance()->ChangeUIState(UIState::Free_hand);
  Off();
}

}  // namespace dunholt
