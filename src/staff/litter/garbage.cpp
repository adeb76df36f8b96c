/*
 * Litter lives in two places at once: a scene object from the pool and a saved record, tied
 * together by ID. Dropping a piece makes both and lists it with the delivery controller,
 * collisions refresh the record, and discarding erases it before the object goes back to the pool.
 * On start the saved records are turned into pieces again. The pickUp flag is the claim that keeps
 * a second taker away.
 */
#include "staff/litter/garbage.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particles.h"
#include "engine/scene/pool.h"
#include "framework/audio/audio_manager.h"
#include "player/aim/identify_objects.h"
#include "player/hands/carry_states.h"
#include "player/hands/ui_control_state_manager.h"
#include "player/player_value_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/world_prefs.h"
#include "stock/delivery/delivery_controller.h"

namespace dunholt {
namespace {

constexpr float kDropImpulse = 2;

GarbagePrefs& Saved() { return DataManager::Instance()->GarbageContainerPrefs(); }

}  // namespace

// The empty record has to go in first, because SaveGarbageData only updates a record that it
// finds. For the same reason a piece that still collides after its record was deleted doesn't
// bring it back.
void GarbagePrefs::AddGarbageData(GarbageRaycast& garbage) {
  garbage.ID = GetID();
  garbageDataContainer[garbage.ID] = {};
  SaveGarbageData(garbage);
}

void GarbagePrefs::SaveGarbageData(GarbageRaycast& garbage) {
  GarbageDTO* record = garbageDataContainer.Find(garbage.ID);
  // What a newer build wrote into the record was lost at the litter's first save.
  if (record) {
    *record = {garbage.ID, garbage.Object().Position(), garbage.Object().Rotation(),
               record->unknownMembers};
  }
}

void GarbagePrefs::DeleteGarbageData(GarbageRaycast& garbage) {
  garbageDataContainer.Erase(garbage.ID);
}

GarbageRaycast& GarbageRaycast::Spawn(Vec3 position) {
  // The number runs from 1 to 9, as the end passed in, 10, is left out. The name has room for one
  // digit only: a tenth kind would give "garbage_0010".
  const std::string kind = fmt::format("garbage_00{}", Random::Range(1, kKinds + 1));
  return *Pool::Named(kPool).Spawn(kind, position, kNoRotation).Get<GarbageRaycast>();
}

void GarbageRaycast::Drop(Vec3 position, SceneObject& parent) {
  GarbageRaycast& piece = Spawn(position);
  piece.Object().SetParent(parent);
  piece.Object().SetLocalScale(1);
  // A piece from the pool may still be claimed, kinematic and without its collider from its last
  // use. This has to come before the push, which a kinematic body would ignore.
  piece.ResetPhysics();
  piece.AddForce(Normalized(Random::InsideSphere()) * kDropImpulse);
  Saved().AddGarbageData(piece);
  DeliveryController::Instance()->AddGarbage(piece.Object());
}

void GarbageRaycast::Created() {
  ItemRaycast::Created();
  rigidbody_ = Get<RigidBody>();
  collider_ = Get<Collider>();
}

void GarbageRaycast::OnEnter() {
  ItemRaycast::OnEnter();
  isSelected = true;
}

void GarbageRaycast::OnExit() {
  ItemRaycast::OnExit();
  isSelected = false;
}

void GarbageRaycast::Selected(int /*k*/) {
  if (!isSelected || pickUp) return;
  pickUp = true;
  SoundPickUp();

  IdentifyObjects& aim = *IdentifyObjects::Instance();
  aim.boxInHand = Object();
  aim.isGargage = true;
  PlayerValueManager& player = *PlayerValueManager::Instance();
  player.SetIsHoldBox(true);

  rigidbody_->SetKinematic();
  UIControlStateManager::Instance()->ChangeState(UIControlState::select_garbage);
  collider_->SetEnabled(false);
  SetOutlines(false, outlineGreenColor);
  // Only the listing ends here. The record stays until DeleteData, so a piece still in the hand
  // when the game closes is restored at its last saved position.
  DeliveryController::Instance()->RemoveGarbage(Object());
  FlyIntoHand(Object(), *player.handPlayer);
}

void GarbageRaycast::SoundPickUp() { AudioManager::Instance()->PlayOneShot("Pick_up"); }

void GarbageRaycast::ResetPhysics() {
  rigidbody_->SetKinematic(false);
  collider_->SetEnabled(true);
  pickUp = false;
}

void GarbageRaycast::AddForce(Vec3 impulse) { rigidbody_->AddImpulse(impulse); }

void GarbageRaycast::RaiseDust() {
  if (dust) dust->Restart();
}

void GarbageRaycast::SaveData() { Saved().SaveGarbageData(*this); }

void GarbageRaycast::DeleteData() { Saved().DeleteGarbageData(*this); }

void GarbageRaycast::Discard() {
  DeleteData();
  Pool& pool = Pool::Named(kPool);
  pool.Despawn(Object(), pool.Holder());
}

void ModelsGarbage::ActiveModels() {
  const Ref<SceneObject> chosen = Random::Pick(models);
  for (const Ref<SceneObject>& model : models) model->SetActive(model == chosen);
}

void GarbageManager::LoadAllGarbage() {
  for (const auto& [id, record] : Saved().garbageDataContainer) {
    GarbageRaycast& piece = GarbageRaycast::Spawn(record.position);
    // It takes over the old key, so later saves and the deletion reach the same record.
    // AddGarbageData would make a second one, and insert into the container during this loop.
    piece.ID = id;
    DeliveryController::Instance()->AddGarbage(piece.Object());
  }
}

}  // namespace dunholt
