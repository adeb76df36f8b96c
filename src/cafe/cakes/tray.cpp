#include "cafe/cakes/tray.h"

#include "cafe/control/floor2_player.h"
#include "cafe/control/ui_control_manager.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "framework/audio/audio_manager.h"
#include "player/hands/carry_states.h"
#include "shell/config/config_gameplay.h"

namespace dunholt {
namespace {

constexpr float kInTransitSeconds = 1;
constexpr float kTurnSeconds = 0.01f;
constexpr float kFillInterval = 0.15f;

CakeControllerManager& Signals() { return *CakeControllerManager::Instance(); }

}  // namespace

void TrayRaycast::Started() {
  _rigidbody = Get<RigidBody>();
  _boxCollider = Get<BoxCollider>();
}

void TrayRaycast::OnEnter() {
  ItemRaycast::OnEnter();
  isSelected = true;
}

void TrayRaycast::OnExit() {
  ItemRaycast::OnExit();
  isSelected = false;
}

void TrayRaycast::Selected(int) {
  // Not just this tray's own flag: the hand stays in Free_hand until a tray has arrived, so a quick
  // second tap on another tray would put two trays into one hand.
  SceneObject& hand = *PlayerControllerManager::Instance()->handTransform;
  if (!isSelected || hand.ChildCount() > 0) return;
  _pickUp = true;
  _rigidbody->SetKinematic();
  _boxCollider->SetEnabled(false);
  ItemRaycast::OnExit();
  AudioManager::Instance()->PlayOneShot("Pick_up");
  FlyIntoHand(Object(), hand).OnComplete(*this, [] {
    UIControlManager::Instance()->ChangeUIState(UIState::Selected_tray);
  });
}

void TrayRaycast::ThrowTray() {
  if (!std::exchange(_pickUp, false)) return;
  SceneObject& tray = Object();
  // The flight into the hand may still be running, and would drag the thrown tray after it.
  tween::Kill(tray);
  _rigidbody->SetKinematic(false).AddImpulse(Normalized(tray.Forward()) *
                                             ConfigExtension::GetConfigGameplay().forceThrow);
  isSelected = false;
  _boxCollider->SetEnabled(true);
  tray.layer = layers::kInTransit;
  PullOutOfWalls(tray);
  tray.SetParent(nullptr);
  tray.SetLocalScale(kOne);
  AudioManager::Instance()->PlayOneShot("Throw_item");
  Log::Info("Throw Tray");
  UIControlManager::Instance()->ChangeUIState(UIState::Free_hand);
  AfterReal(kInTransitSeconds, [this] { Object().layer = layers::kTappable; });
}

void TrayFillProduct::Shown() {
  Listen(Signals().RemoveCakeOnTray, &TrayFillProduct::RemoveCakeTray);
}

void TrayFillProduct::Started() {
  spotPlaceProducts = PlacesIn(*this, typeSizeContain);
  if (trayGetProduct) LoadProducts(idProduct, kWholeOrder);
}

Ref<SceneObject> TrayFillProduct::GetCake() const {
  return cakeProducts.empty() ? nullptr : &cakeProducts.back()->Object();
}

void TrayFillProduct::RemoveCakeTray(CakeProduct& cake) { std::erase(cakeProducts, Ref(cake)); }

void TrayFillProduct::PutCake(Ref<SceneObject> cakeTransform) {
  const Ref<SpotPlaceProduct> place = FirstFreeSpot(spotPlaceProducts);
  // A cake that a guest took since it was offered is back in its pool, and would be put on the
  // tray from there.
  if (!cakeTransform || !cakeTransform->IsActive() || !place) return;
  CakeProduct& cake = *cakeTransform->Get<CakeProduct>();
  cake.Occupy(place);
  Signals().RemoveCakeOnAreaPlace.Raise(cake);
  cakeProducts.push_back(cake);
  cake.FlyToPlace(kTurnSeconds);
  AudioManager::Instance()->PlayOneShot("Item_placed");
}

void TrayFillProduct::CreateCakeByID(int idCake, int quantity) {
  const DB_Cake_Model& model = Signals().GetCakeModel(idCake);
  typeSizeContain = model.boxArrangement;
  spotPlaceProducts = PlacesIn(*this, typeSizeContain);
  const int count =
      quantity == kWholeOrder ? model.unitPerOrder : std::min(quantity, model.unitPerOrder);
  for (int i = 0; i < count; ++i) {
    CakeProduct& cake = CakeProduct::Spawn(model.name, *spotPlaceProducts.at(i));
    cake.InitData(model);
    cakeProducts.push_back(cake);
  }
}

void TrayController::Shown() {
  trayRaycast = Get<TrayRaycast>();
  trayFillProduct = Get<TrayFillProduct>();
  UIControlManager& controls = *UIControlManager::Instance();
  Listen(controls.BtnClicked, &TrayController::HandleBtnClicked);
  Listen(controls.BtnHolding, &TrayController::HandleBtnHolding);
  Listen(Signals().GetCake, [this](Ref<SceneObject> cake) {
    if (trayRaycast->IsPickUp()) _cake = cake;
  });
}

void TrayController::HandleBtnClicked(UIState state, UIButtonType type) {
  using enum UIButtonType;
  if (state == UIState::Free_hand && type == Btn_Hand) SelectTray();
  if (state != UIState::Selected_tray || !trayRaycast->IsPickUp()) return;
  if (type == Btn_PutInBox) StartRoutine(Put());
  if (type == Btn_Throw) trayRaycast->ThrowTray();
  if (type == Btn_Hand) Signals().FillCake.Raise(trayFillProduct->GetCake());
}

// The section that is aimed at hears the same click, before or after this tray.
Routine TrayController::Put() {
  co_await EndOfFrame();
  trayFillProduct->PutCake(std::exchange(_cake, nullptr));
}

void TrayController::HandleBtnHolding(UIState state, UIButtonType type, bool holding) {
  if (type != UIButtonType::Btn_Hand) return;
  onFill = holding && state == UIState::Selected_tray && trayRaycast->IsPickUp();
  if (onFill) StartRoutine(Fill());
}

// The controls lock the player for as long as the hold lasts. Another finger may throw the tray
// meanwhile.
Routine TrayController::Fill() {
  while (onFill && trayRaycast->IsPickUp() && trayFillProduct->GetCake()) {
    Signals().FillCake.Raise(trayFillProduct->GetCake());
    co_await Seconds(kFillInterval);
  }
}

}  // namespace dunholt
