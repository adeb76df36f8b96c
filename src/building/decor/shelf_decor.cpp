#include "building/decor/shelf_decor.h"

#include <algorithm>

#include "building/decor/decor_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/waiting.h"
#include "player/hud/noti_script.h"
#include "shell/config/product_container.h"
#include "shell/save/world_prefs.h"

namespace dunholt {

void PlaceDecor::SetEnableCollider(bool enable) { placeCollider->SetEnabled(enable); }

void PlaceDecor::ActiveHE(bool active) {
  if (he) he->SetHighlighted(active);
}

void ShelfDecor::Shown() {
  Listen(GamePlayEvent::SetEnableShelfDecorCollider, &ShelfDecor::SetEnableAllDecorPlace);
}

void ShelfDecor::SetDecorIndex(std::vector<int> index) {
  // A record from another layout of slots keeps what fits: a shorter list would be read past its
  // end for the last slots.
  index.resize(places.size(), -1);
  decorIndex = std::move(index);
}

void ShelfDecor::SaveData() {
  SaveChildDecorData();
  BaseShelf::SaveData();
}

void ShelfDecor::SaveChildDecorData() {
  const Ref<DecorObjectManager> manager = DecorObjectManager::Instance();
  if (!manager) return;
  for (const int id : decorIndex) {
    if (id == -1) continue;
    if (const Ref<DecorObject> decor = manager->GetDecorObjectFromId(id)) decor->SaveData();
  }
}

void ShelfDecor::UpdateInforFromDataSave() {
  StartRoutine(WaitForEndOfFrame([this] { LoadPlaceData(); }));
}

void ShelfDecor::LoadPlaceData() {
  const Ref<DecorObjectManager> manager = DecorObjectManager::Instance();
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (decorIndex[i] == -1 || !manager) continue;
    const Ref<DecorObject> decor = manager->GetDecorObjectFromId(decorIndex[i]);
    if (decor) decor->Object().SetParent(*placeTrans->Children()[i]);
  }
  for (const Ref<PlaceDecor>& place : places) place->SetEnableCollider(false);
}

void ShelfDecor::LoadStat(const ShelfStat& stat) {
  shelfType = stat.shelfType;
  shelfSize = stat.shelfSize;
  marketPrice = stat.marketPrice;
  shelfName = stat.shelfName;
  deliveryTime = stat.deliveryTime;
}

bool ShelfDecor::CheckCanShelf() {
  if (std::ranges::all_of(decorIndex, [](int id) { return id == -1; })) return true;
  GamePlayEvent::ShowFastNoti.Raise(NotiScript::removeDecorObjBeforeSellShelf);
  return false;
}

void ShelfDecor::WriteRecord(ShelfDTO& dto) const {
  dto.currentLevel = -1;
  dto.decorIndex = decorIndex;
}

void ShelfDecor::ReadRecord(const ShelfDTO& dto) { SetDecorIndex(dto.decorIndex); }

void ShelfDecor::SetEnableAllDecorPlace(bool enable) {
  for (std::size_t i = 0; i < places.size(); ++i) {
    places[i]->SetEnableCollider(enable && decorIndex[i] == -1);
  }
}

void ShelfDecor::SetEnableColliderPlace(int index, bool enable) {
  places.at(index)->SetEnableCollider(enable);
}

// The record keeps a copy of the slots, so it is written at every change.
void ShelfDecor::UpdateDecorIndex(int index, int decorId) {
  decorIndex.at(index) = decorId;
  BaseShelf::SaveData();
}

void ShelfDecor::ActivePlaceHE(bool active) {
  for (const Ref<PlaceDecor>& place : places) place->ActiveHE(active);
}

void ShelfDecor::UpdatePosition(float distance) {
  Vec3 local = Object().LocalPosition();
  local.z -= distance;
  Object().SetLocalPosition(local);
  SaveData();
}

void ShelfDecor::UpdatePosition(Vec3 direction, float distance) {
  Object().SetPosition(Object().Position() + Normalized(direction) * distance);
  SaveData();
}

void ShelfRaycastExtend::Shown() {
  Listen(GamePlayEvent::BuyExtendMarket, &ShelfRaycastExtend::ShelfRaycast);
}

void ShelfRaycastExtend::ShelfRaycast() { StartRoutine(Slide()); }

// The opened section has been hidden by the end of the frame.
Routine ShelfRaycastExtend::Slide() {
  co_await EndOfFrame();
  std::optional<RayHit> nearest;
  Vec3 direction = kZero;
  for (const Ref<SceneObject>& point : pointRaycasts) {
    const Ray ray{point->Position(), point->Forward()};
    const auto hit = Physics::Raycast(ray, kRayLength, _layerMask);
    if (hit && (!nearest || hit->distance < nearest->distance)) {
      nearest = hit;
      direction = ray.direction;
    }
  }
  // Along the ray that hit: taken off its local depth, a shelf turned to a side wall would slide
  // along that wall instead of up to it.
  if (nearest && nearest->distance > kLeastGap) {
    shelfDecor->UpdatePosition(direction, nearest->distance - kGapLeft);
  }
}

}  // namespace dunholt
