#include "staff/litter/broom.h"

#include "building/decor/decor_popups.h"
#include "engine/core/random.h"
#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/pool.h"
#include "framework/audio/audio_manager.h"
#include "player/aim/identify_objects.h"
#include "player/hands/carry_states.h"
#include "player/hands/ui_control_state_manager.h"
#include "player/player_value_manager.h"
#include "shell/config/config_gameplay.h"
#include "shell/save/data_manager.h"
#include "shell/save/world_prefs.h"
#include "stock/shelves/shelf.h"

namespace dunholt {
namespace {

constexpr float kSweepSeconds = 1;

BroomContainerPrefs& Saved() { return DataManager::Instance()->BroomContainerPrefs(); }

}  // namespace

void BroomContainerPrefs::SaveBroomData(Broom& broom) {
  const SceneObject& object = broom.Object();
  if (BroomDTO* record = broomDataContainer.Find(object.name)) {
    // What a newer build wrote into the record was lost at the broom's first save.
    *record = {broom.id, object.Position(), object.Rotation(), broom.broomRaycast->IsPutDown(),
               record->unknownMembers};
  }
}

void BroomContainerPrefs::DeleteBroomData(Broom& broom) {
  broomDataContainer.Erase(broom.Object().name);
}

void BroomRaycast::Created() {
  ItemRaycast::Created();
  boxCollider_ = Get<Collider>();
  rigidbody_ = Get<RigidBody>();
}

void BroomRaycast::SetIsPutDown(bool putDown) {
  isPutDown = putDown;
  rigidbody_->SetKinematic(putDown);
}

void BroomRaycast::OnEnter() {
  ItemRaycast::OnEnter();
  isSelected = true;
}

void BroomRaycast::OnExit() {
  ItemRaycast::OnExit();
  PopupBoxDecorInforView::Dismiss();
  isSelected = false;
}

void BroomRaycast::Selected(int /*k*/) {
  PopupBoxDecorInforView::Dismiss();
  if (!isSelected || pickUp) return;
  pickUp = true;
  // A cancelled placement saves it in the hand, and it must not come back fixed in mid-air.
  isPutDown = false;
  SoundPickUp();
  UIControlStateManager::Instance()->ChangeState(UIControlState::selected_broom);
  rigidbody_->SetKinematic();
  // Left on in the hand, it would catch every aim and shove whatever it passes.
  boxCollider_->SetEnabled(false);
  SetOutlines(false, outlineGreenColor);
  FlyIntoHand(Object(), *PlayerValueManager::Instance()->handPlayerBroom, FromEuler(kEulerInHand));
}

void BroomRaycast::ThrowBox() {
  if (!pickUp) return;
  SoundThrow();
  LetGo(nullptr);
  rigidbody_->AddImpulse(-Object().Up() * ConfigExtension::GetConfigGameplay().forceThrow);
}

void BroomRaycast::PutDown() {
  PlayerValueManager::Instance()->SetIsHoldBox(false);
  isPutDown = true;
  LetGo(BroomManager::Instance()->Object());
  // The panel saved it before the flag was set: one that touches nothing more would come back
  // lying loose.
  Get<Broom>()->SaveData();
}

void BroomRaycast::SoundPickUp() { AudioManager::Instance()->PlayOneShot("Pick_up"); }

void BroomRaycast::SoundThrow() { AudioManager::Instance()->PlayOneShot("Throw_item"); }

void BroomRaycast::LetGo(Ref<SceneObject> parent) {
  // It may still be flying into the hand: unparented, that move would carry it to its hand pose
  // measured from the world's origin.
  tween::Kill(Object());
  Object().SetParent(parent);
  Object().SetLocalScale(1);
  rigidbody_->SetKinematic(false);
  boxCollider_->SetEnabled(true);
  isSelected = pickUp = false;
  UIControlStateManager::Instance()->ChangeState(UIControlState::free_hand);
}

void Broom::PlayAnim(std::function<void()> onComplete) {
  animator->SetEnabled(true);
  animator->SetTrigger(kSweepClip);
  AfterReal(kSweepSeconds, [this, onComplete = std::move(onComplete)] {
    onComplete();
    StopAnim();
  });
}

void Broom::StopAnim() {
  animator->SetEnabled(false);
  animator->Sample(kSweepClip, 0);
}

void Broom::UpdateTransformFromData(const BroomDTO& record) {
  Object().SetPosition(record.position);
  Object().SetRotation(record.rotation);
  id = record.id;
  broomRaycast->SetIsPutDown(record.isPutDown);
}

void Broom::SaveData() { Saved().SaveBroomData(*this); }

void Broom::DeleteData() { Saved().DeleteBroomData(*this); }

Broom& BroomManager::CreatNewBroom(Vec3 position, Quat rotation) {
  Broom& broom = Spawn(position, rotation);
  broom.id = GetNewID();
  UpdateBroomInfor(broom);
  Saved().broomDataContainer[broom.Object().name] = {};
  broom.SaveData();
  newBroomTransform = broom.Object();
  return broom;
}

void BroomManager::LoadAllBroom() {
  for (const auto& [name, record] : Saved().broomDataContainer) {
    if (CheckBroomExistInScene(name)) continue;
    const std::optional<int> id = GetIDBroom(name);
    // A damaged key, logged where it was read, stopped the restore and lost every later broom.
    if (!id) continue;
    idShelves.insert(*id);
    Broom& broom = Spawn(record.position, record.rotation);
    broom.UpdateTransformFromData(record);
    // The key holds over the record, or the broom would never find that again.
    broom.id = *id;
    UpdateBroomInfor(broom);
  }
}

bool BroomManager::CheckBroomExistInScene(std::string_view name) const {
  return static_cast<bool>(Object().Find(name));
}

std::optional<int> BroomManager::GetIDBroom(std::string_view name) {
  return DataManager::ExtractNumberFromKey(name);
}

Broom& BroomManager::Spawn(Vec3 position, Quat rotation) {
  return *Pool::Named(BaseShelf::kPool).Spawn("Broom", position, rotation, Object()).Get<Broom>();
}

void BroomManager::UpdateBroomInfor(Broom& broom) {
  broom.Object().name = fmt::format("Broom_{}", broom.id);
  brooms.push_back(broom);
}

int BroomManager::GetNewID() {
  while (true) {
    const int id = Random::Range(kFirstRandomId, kRandomIdEnd);
    if (idShelves.insert(id).second) return id;
  }
}

}  // namespace dunholt
