#include "stock/delivery/delivery_controller.h"

#include <algorithm>
#include <cmath>

#include "building/decor/box_decor_raycast.h"
#include "building/house/building_house_container.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/pool.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "framework/layers.h"
#include "player/player_value_manager.h"
#include "shell/config/product_container.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/game_data.h"
#include "staff/litter/garbage.h"
#include "stock/boxes/box.h"
#include "stock/boxes/box_funiture_raycast.h"
#include "stock/boxes/box_raycast.h"
#include "stock/shop/item_cart.h"

namespace dunholt {
namespace {

constexpr int kTutorialProduct = 1;
constexpr int kFirstDeliveryStep = 17;
constexpr float kLookAtFirstBoxDelay = 0.5f;
// Boxes that must all appear at once stand in piles, one behind the other.
constexpr int kPileHeight = 6;
constexpr Vec3 kPilePitch{0, 0.5f, -0.55f};
// How often boxes that are on the move are looked for out of the world, in game seconds.
constexpr float kStrayWatch = 1;
// The floor is looked for from this far above a box, and beyond this nothing of the world stands.
constexpr float kAboveABox = 0.5f;
constexpr float kFarthest = 1e4f;

// These begin the keys of the boxes that hold no products.
constexpr BoxType kFurnitureModel = BoxType::Box_15;
constexpr BoxType kDecorModel = BoxType::Box_16;
constexpr BoxType kHouseFurnitureModel = BoxType::Box_17;

std::string TemplateOf(const BoxDTO& record) {
  switch (record.boxItemType) {
    case BoxItemType::Product:
      return EnumName(record.type);
    case BoxItemType::Funiture:
      return "Box_Funiture";
    case BoxItemType::Decor:
      return "Box_Decor";
    case BoxItemType::House_Furniture:
      return "Box_House_Furniture";
  }
  return "";
}

BoxDTO ProductRecord(const ProductStat& stat, Vec3 position) {
  BoxDTO record;
  record.idItem = stat.id;
  record.position = position;
  record.typeSizeContain = stat.boxArrangement;
  record.type = stat.boxType;
  record.quantity = stat.quantityPerBox;
  record.shelfType = stat.shelfType;
  return record;
}

BoxDTO FurnitureRecord(TypeContain type, ShelfSize size, Vec3 position) {
  BoxDTO record;
  record.position = position;
  record.type = kFurnitureModel;
  record.shelfSize = size;
  record.shelfType = type;
  record.boxItemType = BoxItemType::Funiture;
  return record;
}

BoxDTO PieceRecord(BoxItemType kind, int id, const std::string& name, Vec3 position,
                   Quat rotation = kNoRotation) {
  BoxDTO record;
  record.position = position;
  record.rotation = rotation;
  record.type = kind == BoxItemType::Decor ? kDecorModel : kHouseFurnitureModel;
  record.boxItemType = kind;
  record.decorId = id;
  record.decorName = name;
  return record;
}

// Gives the record the next box number and files it.
void File(BoxDTO& record, BoxContainerPrefs& boxes = DataManager::Instance()->BoxContainerPrefs()) {
  record.id = boxes.boxCount++;
  boxes.boxDataContainer[DataManager::BoxKey(record.type, record.id)] = record;
}

Vec3 PlaceInPiles(int index) {
  return kPilePitch * Vec3(0, 1 + index % kPileHeight, index / kPileHeight);
}

void AddOnce(DeliveryController::Objects& list, SceneObject& object) {
  if (std::ranges::find(list, Ref(object)) == list.end()) list.push_back(object);
}

bool IsLying(const Ref<SceneObject>& box) { return box && !box->Get<BoxRaycast>()->pickUp; }

// Whether a floor lies under it to come to rest on: under the floor, or out past the town, a box
// falls for ever.
bool IsOverTheFloor(Vec3 position) {
  if (!(std::abs(position.x) < kFarthest && std::abs(position.y) < kFarthest &&
        std::abs(position.z) < kFarthest)) {
    return false;
  }
  return Physics::Raycast({position + kUp * kAboveABox, -kUp}, 2 * kFarthest, layers::kGroundMask,
                          Triggers::Ignore)
      .has_value();
}

// Until the player has thrown one away in the lesson, the empty box is what that lesson is about:
// cleared away as rubbish, it would leave the lesson for ever undone.
bool AreEmptyBoxesRubbish() { return DataManager::Instance()->TutorialPrefs().throwBox; }

bool IsUnclaimed(const Ref<SceneObject>& litter) {
  return litter && !litter->Get<GarbageRaycast>()->pickUp;
}

}  // namespace

// An order line whose boxes are being unloaded.
struct DeliveryController::Line {
  BoxDTO box;
  int left = 0;
};

void DeliveryController::Shown() {
  Listen(GamePlayEvent::DeliveryComplete, &DeliveryController::DeliveryComplete);
  StartRoutine(WatchForStrays());
}

// The scene is ending, so what is still to come gets records alone, and appears next time.
void DeliveryController::Hidden() { UnloadAllAtOnce(); }

// The data manager hears of these two after the scene, and saves then.
void DeliveryController::ApplicationPaused(bool paused) {
  if (paused) UnloadAllAtOnce();
}

void DeliveryController::ApplicationQuit() { UnloadAllAtOnce(); }

void DeliveryController::DeliveryComplete(const ItemCart& line) {
  DeliveryCompleteSound();
  const bool isDecor = line.itemCartID >= static_cast<int>(ItemCartType::Decor);
  const bool isProduct = line.itemCartID < static_cast<int>(ItemCartType::Furnite);
  currentSpawnIndex = std::ssize(spawnBoxTrans) - 1;
  const Vec3 lastPoint = spawnBoxTrans.back()->Position();
  if (isDecor) {
    const Vec3 point = line.spawnInStore ? lastPoint : houseDecorSpawnTrans->Position();
    StartRoutine(SpawnDecorBox(line.number, line.productId, line.productName, point, kNoRotation));
  } else if (!line.spawnInStore) {
    StartRoutine(SpawnHouseFurnitureBox(line.number, line.productId, line.productName,
                                        houseFurnitureSpawnTrans->Position(), kNoRotation));
  } else if (!isProduct) {
    StartRoutine(SpawnShelfBox(line.number, line.shelfType, line.shelfSize));
  } else {
    StartRoutine(SpawnProductBox(line.number, line.productId));
  }
}

void DeliveryController::DeliveryCompleteSound() {
  AudioManager::Instance()->PlayOneShot("Supply_arrive");
}

Routine DeliveryController::SpawnProductBox(int number, int id) {
  const ProductStat& stat = GameManager::Instance()->GetProductStat(id);
  currentSpawnIndex = IsSalesShelf(stat.shelfType) ? static_cast<int>(stat.shelfType) : 0;
  return Deliver(ProductRecord(stat, spawnBoxTrans.at(currentSpawnIndex)->Position()), number);
}

Routine DeliveryController::SpawnShelfBox(int number, TypeContain shelfType, ShelfSize shelfSize) {
  const Vec3 point = spawnBoxTrans.at(currentSpawnIndex)->Position();
  return Deliver(FurnitureRecord(shelfType, shelfSize, point), number);
}

Routine DeliveryController::SpawnDecorBox(int number, int productId, const std::string& decorName,
                                          Vec3 position, Quat rotation) {
  return Deliver(PieceRecord(BoxItemType::Decor, productId, decorName, position, rotation), number);
}

Routine DeliveryController::SpawnHouseFurnitureBox(int number, int productId,
                                                   const std::string& furnitureName, Vec3 position,
                                                   Quat rotation) {
  return Deliver(
      PieceRecord(BoxItemType::House_Furniture, productId, furnitureName, position, rotation),
      number);
}

// Every kind of line keeps one rhythm: the first box at once, then one each timeSpawnDuration.
Routine DeliveryController::Deliver(BoxDTO box, int number) {
  if (running.empty()) {
    DataManager::AmendStoredCopy.Subscribe(*this, &DeliveryController::FileWhatIsToCome);
  }
  running.push_back(std::make_shared<Line>(Line{std::move(box), number}));
  return Unload(running.back());
}

Routine DeliveryController::Unload(std::shared_ptr<Line> line) {
  while (line->left > 0) {
    UnloadOne(*line, kZero);
    co_await Seconds(timeSpawnDuration);
  }
  std::erase(running, line);
  if (running.empty()) DataManager::AmendStoredCopy.Unsubscribe(*this);
}

void DeliveryController::UnloadOne(Line& line, Vec3 offset) {
  BoxDTO record = line.box;
  record.position += offset;
  File(record);
  const bool endsProductLine = --line.left == 0 && record.boxItemType == BoxItemType::Product;
  if (endsProductLine) ++DataManager::Instance()->TutorialPrefs().boxSpawn;
  if (!IsShown()) return;

  Box& box = SpawnFrom(record);
  if (endsProductLine) box.CheckArrow();
  After(timeSpawnDuration, [this, box = Ref(box), id = record.id] { Settle(box, id); });
}

// A paid line has left the queue, so its boxes must be in the save before the game may end.
void DeliveryController::UnloadAllAtOnce() {
  int count = 0;
  for (const std::shared_ptr<Line>& line : running) {
    while (line->left > 0) UnloadOne(*line, PlaceInPiles(count++));
  }
}

// An autosave gives no such warning, and may be the last save before a kill.
void DeliveryController::FileWhatIsToCome(GameData& stored) const {
  int count = 0;
  for (const std::shared_ptr<Line>& line : running) {
    for (int i = 0; i < line->left; ++i) {
      BoxDTO record = line->box;
      record.position += PlaceInPiles(count++);
      File(record, stored.boxContainerPrefs);
    }
  }
}

void DeliveryController::Settle(Ref<Box> box, int id) {
  // The pool may have made another box of it by now.
  if (!box || box->id != id) return;
  box->SaveData();
  if (box->boxItemType != BoxItemType::Product) return;
  AddBoxOutSide(box->Object());

  if (std::exchange(DataManager::Instance()->TutorialPrefs().speedUpDeivery, true)) return;
  DataManager::Instance()->LogTut(kFirstDeliveryStep);
  AfterReal(kLookAtFirstBoxDelay, [target = Ref(box->Object())] {
    GamePlayEvent::RotateTarget.Raise(target, true);
    GameEvent::CompleteTut.Raise();
  });
}

Box& DeliveryController::SpawnADecorBox(int id, const std::string& name, Vec3 position,
                                        Quat rotation) {
  return MakeBox(PieceRecord(BoxItemType::Decor, id, name, position, rotation));
}

Box& DeliveryController::SpawnAHouseFurnitureBox(int id, const std::string& name, Vec3 position,
                                                 Quat rotation) {
  return MakeBox(PieceRecord(BoxItemType::House_Furniture, id, name, position, rotation));
}

Box& DeliveryController::SpawnProductBox() {
  Box& box = MakeBox(ProductRecord(GameManager::Instance()->GetProductStat(kTutorialProduct),
                                   spawnFirstBoxTrans->Position()));
  PlayerValueManager::Instance()->boxTut = box.Object();
  box.CheckArrow();
  ++DataManager::Instance()->TutorialPrefs().boxSpawn;
  return box;
}

Box& DeliveryController::SpawnWarehouseBox() {
  return MakeBox(FurnitureRecord(TypeContain::Warehouse_shelves, ShelfSize::Small,
                                 spawnBoxTrans.at(currentSpawnIndex)->Position()));
}

Box& DeliveryController::SpawnAFurnitureBox(TypeContain type, ShelfSize size) {
  return MakeBox(FurnitureRecord(type, size, FurniturePoint()));
}

void DeliveryController::SpawnProductBoxes(int idProduct, int units) {
  const ProductStat* stat = GameManager::Instance()->productContainer.FindProduct(idProduct);
  if (!stat || stat->quantityPerBox <= 0) return;
  const int kind = IsSalesShelf(stat->shelfType) ? static_cast<int>(stat->shelfType) : 0;
  BoxDTO record = ProductRecord(*stat, spawnBoxTrans.at(kind)->Position());
  const Vec3 point = record.position;
  for (int count = 0; units > 0; ++count, units -= record.quantity) {
    record.quantity = std::min(units, stat->quantityPerBox);
    record.position = point + PlaceInPiles(count);
    AddBoxOutSide(MakeBox(record).Object());
  }
}

void DeliveryController::TakeOutOfRack(SceneObject& rack, int rackId) {
  std::vector<Ref<Box>> boxes = rack.GetAllInChildren<Box>(Inactive::Include);
  for (const Ref<Box>& box : boxParent->GetAllInChildren<Box>(Inactive::Include)) {
    if (box->inStorage && box->idShelf == rackId && !box->spotBoxInShelf) boxes.push_back(box);
  }
  int count = 0;
  for (const Ref<Box>& box : boxes) {
    // Its row lets it go.
    if (box->spotBoxInShelf) GamePlayEvent::GetBoxInWarehouse.Raise(*box);
    box->inStorage = false;
    SceneObject& object = box->Object();
    object.SetParent(boxParent);
    object.SetPosition(spawnBoxTrans.front()->Position() + PlaceInPiles(count++));
    object.SetRotation(kNoRotation);
    if (const Ref<BoxRaycast> handler = object.Get<BoxRaycast>()) handler->ResetBox();
    box->SaveData();
    AddBoxOutSide(object);
  }
}

Vec3 DeliveryController::FurniturePoint() const { return spawnBoxTrans.back()->Position(); }

Vec3 DeliveryController::PointOf(BoxItemType kind, TypeContain shelfType) {
  Vec3 point = FurniturePoint();
  if (kind == BoxItemType::Product) {
    point = spawnBoxTrans.at(IsSalesShelf(shelfType) ? static_cast<int>(shelfType) : 0)->Position();
  } else if (kind == BoxItemType::House_Furniture) {
    point = houseFurnitureSpawnTrans->Position();
  }
  // Several may come back at once.
  return point + PlaceInPiles(strays++ % (2 * kPileHeight));
}

// A box that had fallen through the floor, or off the edge of the town, fell for ever, out of
// reach with its goods.
Routine DeliveryController::WatchForStrays() {
  for (;;) {
    co_await Seconds(kStrayWatch);
    for (const Ref<Box>& box : boxParent->GetAllInChildren<Box>()) {
      SceneObject& object = box->Object();
      const Ref<RigidBody> body = object.Get<RigidBody>();
      if (!body || body->IsKinematic() || body->IsSleeping()) continue;
      if (IsOverTheFloor(object.Position())) continue;
      object.SetPosition(PointOf(box->boxItemType, box->shelfType));
      object.SetRotation(kNoRotation);
      body->SetVelocity(kZero);
      box->SaveData();
      Log::Warning("The box {} fell out of the world, and is back at its delivery point",
                   object.name);
    }
  }
}

Box& DeliveryController::MakeBox(BoxDTO record) {
  File(record);
  return SpawnFrom(record);
}

Box& DeliveryController::SpawnFrom(const BoxDTO& record) {
  SceneObject& object = Pool::Named(Box::kPool)
                            .Spawn(TemplateOf(record), record.position, record.rotation, boxParent);
  Box& box = *object.Get<Box>();
  DataManager::BoxDTOToBox(record, box);
  box.spotBoxInShelf = nullptr;
  UpdateBoxInfor(box);
  box.LoadProduct();
  newBoxTransform = object;

  if (const auto product = object.Get<BoxRaycast>(); product && box.inStorage) {
    object.Get<RigidBody>()->SetKinematic();
  } else if (product) {
    product->ResetBox();
  } else if (const auto furniture = object.Get<BoxFunitureRaycast>()) {
    furniture->ResetBox();
  } else if (const auto piece = object.Get<PieceBoxRaycast>()) {
    piece->ResetBox();
  }
  return box;
}

void DeliveryController::UpdateBoxInfor(Box& box) {
  box.Object().name = DataManager::BoxKey(box.type, box.id);
}

void DeliveryController::LoadAllBox() {
  // A copy, since boxes change the records as they come up. One bad record stops no other.
  const auto records = DataManager::Instance()->BoxContainerPrefs().boxDataContainer;
  for (const auto& record : records) {
    if (CheckBoxExistInScene(record.first)) continue;
    Guarded([&] { Restore(record.first, record.second); });
  }
}

void DeliveryController::Restore(const std::string& key, BoxDTO record) {
  DataManager& data = *DataManager::Instance();
  if (record.isBoxFuniture && record.boxItemType == BoxItemType::Product) {
    record.boxItemType = BoxItemType::Funiture;
  }
  // A damaged record is a warning, as each of the others is, and never a crash or a silence.
  if (TemplateOf(record).empty()) return Log::Warning("The saved box {} is of no known kind", key);
  if (record.boxItemType == BoxItemType::House_Furniture &&
      (record.decorName.empty() ||
       !BuildingHouseContainer::Shipped().GetFurnitureStatById(record.decorId))) {
    Log::Warning("The saved box {} holds house furniture of no known kind", key);
    data.DeleteBoxKey(key);
    return;
  }
  // A box of a product the tables lack came back as product 1: keep its record, build nothing.
  if (record.boxItemType == BoxItemType::Product &&
      !GameManager::Instance()->productContainer.FindProduct(record.idItem)) {
    return Log::Warning("The saved box {} holds product {}, which is of no known kind", key,
                        record.idItem);
  }

  // The key holds over the record. A box that could not find its record again would never run out.
  record.type = ParseEnum<BoxType>(DataManager::GetShelfTypeFromKey(key)).value_or(record.type);
  record.id = DataManager::ExtractNumberFromKey(key).value_or(record.id);
  if (DataManager::BoxKey(record.type, record.id) != key) {
    data.DeleteBoxKey(key);
    File(record);
  }
  // Saved under the floor or out of the world, it fell for ever with its goods.
  if (!record.inStorage && !IsOverTheFloor(record.position)) {
    record.position = PointOf(record.boxItemType, record.shelfType);
    record.rotation = kNoRotation;
    Log::Warning("The saved box {} lay out of the world, and is at its delivery point now", key);
  }
  data.BoxContainerPrefs().boxDataContainer[DataManager::BoxKey(record.type, record.id)] = record;

  Box& box = SpawnFrom(record);
  if (box.inStorage) {
    box.LoadInStorage();
  } else {
    AddBoxOutSide(box.Object());
  }
}

Ref<Box> DeliveryController::CheckBoxExistInScene(std::string_view name) const {
  for (int i = 0; i < boxParent->ChildCount(); ++i) {
    if (boxParent->Child(i).name == name) return boxParent->Child(i).Get<Box>();
  }
  return nullptr;
}

void DeliveryController::AddGarbage(SceneObject& litter) { AddOnce(garbage, litter); }

void DeliveryController::RemoveGarbage(SceneObject& litter) { std::erase(garbage, Ref(litter)); }

void DeliveryController::AddBoxEmpty(SceneObject& box) { AddOnce(boxEmpty, box); }

void DeliveryController::RemoveBoxEmpty(SceneObject& box) { std::erase(boxEmpty, Ref(box)); }

void DeliveryController::AddBoxOutSide(SceneObject& box) {
  const Ref<BoxProduct> goods = box.Get<BoxProduct>();
  if (goods && box.IsActive() && IsLying(box) && !goods->inStorage && goods->quantity > 0) {
    AddOnce(boxOutSide, box);
  }
}

void DeliveryController::RemoveBoxOutSide(SceneObject& box) { std::erase(boxOutSide, Ref(box)); }

void DeliveryController::ForgetBox(SceneObject& box) {
  RemoveBoxOutSide(box);
  RemoveBoxEmpty(box);
}

int DeliveryController::CntGarbage() const {
  const int litter = std::ranges::count_if(garbage, IsUnclaimed);
  return AreEmptyBoxesRubbish() ? litter + std::ranges::count_if(boxEmpty, IsLying) : litter;
}

void DeliveryController::CleanGarbage() {
  for (const Ref<SceneObject>& litter : std::exchange(garbage, {})) {
    if (IsUnclaimed(litter)) litter->Get<GarbageRaycast>()->Discard();
  }
  if (!AreEmptyBoxesRubbish()) return;
  for (const Ref<SceneObject>& box : std::exchange(boxEmpty, {})) {
    if (!IsLying(box)) continue;
    box->Get<Box>()->DeleteData();
    Pool::Named(Box::kPool).Despawn(*box);
  }
}

void DeliveryController::ReSpawnBox(SceneObject& transformBox) const {
  transformBox.SetPosition(spawnBoxTrans.front()->Position());
}

SceneObject& DeliveryController::GetPointSpawmFireExiting() const {
  return *Random::Pick(spawnBoxTrans);
}

}  // namespace dunholt
