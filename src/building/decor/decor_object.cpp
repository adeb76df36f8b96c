#include "building/decor/decor_object.h"

#include <ranges>

#include "building/decor/shelf_decor.h"
#include "customers/store/market_manager.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/pool.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/collections.h"
#include "framework/utils/waiting.h"
#include "player/hud/notices.h"
#include "shell/config/product_container.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/world_prefs.h"
#include "stock/delivery/delivery_controller.h"
#include "stock/placement/restored_spot.h"
#include "stock/placement/shelf_movement.h"

namespace dunholt {

void DecorPrefs::SaveDecorData(DecorObject& decor, const std::vector<int>* decorIndex) {
  DecorData* record = decorDataContainer.Find(decor.Object().name);
  if (!record) return;
  record->position = decor.Position();
  record->rotation = decor.Rotation();
  record->id = decor.decorId;
  record->seactionAttachId = decor.seactionAttackId;
  if (decorIndex) record->decorsInShelfIndex = *decorIndex;
}

void DecorPrefs::DeleteDecor(DecorObject& decor) { decorDataContainer.Erase(decor.Object().name); }

Vec3 DecorObject::Position() const { return Object().Position(); }

void DecorObject::SetPosition(Vec3 position) { Object().SetPosition(position); }

Quat DecorObject::Rotation() const { return Object().Rotation(); }

void DecorObject::SetRotation(Quat rotation) { Object().SetRotation(rotation); }

void DecorObject::UpdateTransformFromData(const DecorData& data) {
  SetPosition(data.position);
  SetRotation(data.rotation);
  decorId = data.id;
  seactionAttackId = data.seactionAttachId;
}

void DecorObject::LoadSeactionAttach() {
  if (seactionAttackId != -1)
    MarketManager::Instance()->AddDecorAttachInSeaction(seactionAttackId, *this);
}

// A restored wall piece must be on its section's list before the store opens its sections.
void DecorObject::Started() {
  StartRoutine(WaitForEndOfFrame([this] { LoadSeactionAttach(); }));
}

void DecorObject::SaveData() {
  const Ref<ShelfDecor> slots = Get<ShelfDecor>();
  if (slots) slots->SaveChildDecorData();
  DataManager::Instance()->DecorPrefs().SaveDecorData(*this, slots ? &slots->decorIndex : nullptr);
}

void DecorObjectRaycast::OnEnter() {
  ItemRaycast::OnEnter();
  for (const Ref<Outline>& effect : highlightEffect) {
    if (effect) effect->color = outlineGreenColor;
  }
}

void DecorObjectRaycast::OnExit() { ItemRaycast::OnExit(); }

void DecorObjectRaycast::Selected(int k) {
  ItemRaycast::Selected(k);
  PopupForceNotification::Dismiss();
}

void DecorObjectManager::CreatNewDecorObj(int decorId, const std::string& decorName, Vec3 position,
                                          Quat rotation) {
  const DecorStat* stat = GameManager::Instance()->productContainer.FindDecor(decorId);
  if (!stat) Fail("There is no decoration {}", decorId);
  SceneObject& object = Spawn(stat->nameDecor, position, rotation);
  DecorPrefs& saved = DataManager::Instance()->DecorPrefs();
  DecorObject& decor = *object.Get<DecorObject>();
  decor.id = saved.decorCount++;
  decor.decorName = decorName;
  object.name = decorName + "_" + std::to_string(decor.id);
  decorsObject.push_back(decor);
  decor.decorId = decorId;
  decor.seactionAttackId = -1;
  decor.SetPosition(position);
  decor.SetRotation(rotation);
  saved.decorDataContainer.Add(object.name, {.id = decorId});
  if (const Ref<ShelfDecor> slots = object.Get<ShelfDecor>()) shelvesDecor.push_back(slots);
  decor.SaveData();
  newDecorTransform = object;
}

void DecorObjectManager::RemoveDecor(DecorObject& decor) { RemoveFirst(decorsObject, Ref(decor)); }

Ref<DecorObject> DecorObjectManager::GetDecorObjectFromId(int id) const {
  for (const Ref<DecorObject>& decor : decorsObject) {
    if (decor && decor->id == id) return decor;
  }
  return nullptr;
}

Ref<DecorObject> DecorObjectManager::CheckDecorExistInScene(const std::string& name) const {
  for (const Ref<DecorObject>& decor : GetAllInChildren<DecorObject>()) {
    if (decor->Object().name == name) return decor;
  }
  return nullptr;
}

void DecorObjectManager::LoadAllDecorObject() {
  const Ref<DataManager> data = DataManager::Instance();
  if (!data) return Log::Error("DataManager or DecorPrefs.decorDataContainer is not initialized.");
  // A copy, since decorations write their records as they come up. One bad record stops no other.
  const auto records = data->DecorPrefs().decorDataContainer;
  for (const auto& [key, record] : records) {
    if (CheckDecorExistInScene(key)) continue;
    Guarded([&] { Restore(key, record); });
  }
  StartRoutine(MoveStraysOutOfTheWay(decorsObject));
}

// A damaged record can stand a decoration in a doorway, a wall or another fixture, or outside the
// world. That is judged once the store has come back and opened and the decoration shelves hold
// their pieces again, before the registers and the shelves, so that a decoration saved in another
// fixture gives way to it. Of two that stand in each other, the one filed later moves.
Routine DecorObjectManager::MoveStraysOutOfTheWay(std::vector<Ref<DecorObject>> restored) {
  co_await Until(IsStoreLaidOut);
  co_await EndOfFrame();
  // One in a decoration shelf's slot stands on that shelf, not on the floor.
  std::erase_if(restored, [](const Ref<DecorObject>& decor) {
    const Ref<SceneObject> parent = decor ? decor->Object().Parent() : nullptr;
    return !decor || !decor->Object().IsActive() || (parent && parent->Get<PlaceDecor>());
  });
  KeepStraysOutOfTheWay(restored, [this](DecorObject& decor) { KeepOutOfTheWay(decor); });
}

void DecorObjectManager::KeepOutOfTheWay(DecorObject& decor) {
  if (MoveWhereItFits(*decor.Get<ShelfMovement>(), "decoration")) return decor.SaveData();
  PutBackInBox(decor);
  TellPackedAway(NotiScript::itemReturnedBox);
}

// As the placing panel boxes it, at the delivery point; the pieces on a decoration shelf go into
// boxes of their own.
void DecorObjectManager::PutBackInBox(DecorObject& decor) {
  if (const Ref<ShelfDecor> slots = decor.Get<ShelfDecor>()) {
    for (const Ref<DecorObject>& held : decor.GetAllInChildren<DecorObject>(Inactive::Include)) {
      if (held != Ref(decor)) PutBackInBox(*held);
    }
    RemoveFirst(shelvesDecor, slots);
  }
  SceneObject& object = decor.Object();
  RemoveDecor(decor);
  if (const Ref<DeliveryController> delivery = DeliveryController::Instance()) {
    delivery->SpawnADecorBox(decor.decorId, decor.decorName, delivery->FurniturePoint(),
                             object.Rotation());
  }
  DataManager::Instance()->DecorPrefs().DeleteDecor(decor);
  Pool::Named(DecorObject::kPool).Despawn(object);
}

void DecorObjectManager::Restore(const std::string& key, const DecorData& record) {
  const std::optional<int> id = DataManager::ExtractNumberFromKey(key);
  if (!id) return;
  const std::string name = DataManager::GetShelfTypeFromKey(key);
  const DecorStat* stat = GameManager::Instance()->productContainer.FindDecor(record.id);
  if (!stat || stat->nameDecor != name) {
    // A damaged record is a warning, as the others are, and fails no run.
    return Log::Warning("The saved decoration {} is of no known kind", key);
  }
  SceneObject& object = Spawn(name, record.position, record.rotation);
  DecorObject& decor = *object.Get<DecorObject>();
  decor.decorName = name;
  decor.id = *id;
  decor.UpdateTransformFromData(record);
  object.name = key;
  decorsObject.push_back(decor);
  if (const Ref<ShelfDecor> slots = object.Get<ShelfDecor>()) {
    if (record.decorsInShelfIndex) slots->SetDecorIndex(*record.decorsInShelfIndex);
    shelvesDecor.push_back(slots);
  }
}

SceneObject& DecorObjectManager::Spawn(const std::string& templateName, Vec3 position,
                                       Quat rotation) {
  return Pool::Named(DecorObject::kPool).Spawn(templateName, position, rotation, Object());
}

void DecorObjectManager::LoadShelvesDecor() {
  for (const Ref<ShelfDecor>& slots : shelvesDecor) {
    if (slots) slots->LoadPlaceData();
  }
}

void DecorObjectManager::SetEnablePDecorPaceInShelfDecor(bool enable) {
  for (const Ref<ShelfDecor>& slots : shelvesDecor) {
    if (slots) slots->SetEnableAllDecorPlace(enable);
  }
}

}  // namespace dunholt
