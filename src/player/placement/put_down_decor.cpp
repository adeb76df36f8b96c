/*
 * Carries a decoration or a piece of house furniture along the player's aim until it is put down,
 * cancelled, boxed or sold. While the move lasts, the base panel casts the aim and asks TargetFor
 * for a spot, and the piece's position flags choose between floor, wall and ceiling handling. For
 * decorations, GroundControl also records the shelf slot under the aim, which PutDown later fills.
 * SetBoxSpawn has to come before SetObjTransform, which reads _spawnBox to decide on the cancel
 * button. The endings take their references to the piece first, then close the panel, and return a
 * boxed or sold piece to its pool.
 */
#include "player/placement/put_down_decor.h"

#include "building/decor/box_decor_raycast.h"
#include "building/decor/decor_object.h"
#include "building/decor/decor_popups.h"
#include "building/decor/shelf_decor.h"
#include "building/furniture/furniture_popups.h"
#include "building/furniture/house_furniture_object.h"
#include "building/house/building_house_container.h"
#include "building/sections/seaction_item.h"
#include "customers/store/market_manager.h"
#include "engine/physics/physics.h"
#include "engine/scene/pool.h"
#include "engine/ui/controls.h"
#include "framework/events/game_play_event.h"
#include "framework/layers.h"
#include "player/aim/identify_objects.h"
#include "player/hands/ui_control_state_manager.h"
#include "shell/config/config_gameplay.h"
#include "shell/config/product_container.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/world_prefs.h"
#include "stock/boxes/box.h"
#include "stock/delivery/delivery_controller.h"
#include "stock/placement/shelf_movement.h"

namespace dunholt {
namespace {

constexpr float kAboveHit = 0.1f;
constexpr float kAboveFloor = 0.1f;
// The wall behind a piece that hangs is looked for from in front of it.
constexpr float kWallProbeStart = 0.5f;
// Counted from the start 0.5 in front of the piece, so the probe reaches 1.5 behind the piece's
// own position.
constexpr float kWallProbeLength = 2;

const ConfigGameplay& Config() { return ConfigExtension::GetConfigGameplay(); }

// The parent in the scene is what tells whether a decoration stands in a slot. The result is null
// for one without a parent and for one whose parent is no slot.
Ref<PlaceDecor> SlotOf(const DecorObject& decor) {
  const Ref<SceneObject> parent = decor.Object().Parent();
  return parent ? parent->Get<PlaceDecor>() : nullptr;
}

// Mirrors SetObjTransform, which raises the event with true for the same flag, so a piece that
// can't stand in a shelf leaves the slots alone.
void CloseSlots(PutDownPositionType flags) {
  if (HasFlag(flags, PutDownPositionType::InShelf))
    GamePlayEvent::SetEnableShelfDecorCollider.Raise(false);
}

// Where the aim meets nothing: that far ahead of the player, on the floor.
Vec3 OnFloorAhead(float distance) {
  const SceneObject& player = IdentifyObjects::Instance()->Object();
  const Vec3 point = player.Position() + player.Forward() * distance;
  // The search for the floor starts at the height of the player's position, so on an upper floor
  // at height 3 the piece aims for 3.1. With no floor below, the height is plain 0.
  const auto floor = GetGroundY(point, Config().layerMaskMoveGroundObject);
  return {point.x, floor ? *floor + kAboveFloor : 0, point.z};
}

Vec3 OnFloorAt(const RayHit& hit) {
  // Starting 0.1 above the hit keeps the surface that was hit below the start of the ray. A hit on
  // a floor at height 0 is looked for from 0.1 and gives 0 again.
  const auto floor = GetGroundY(hit.point + kUp * kAboveHit, Config().layerMaskMoveGroundObject);
  return {hit.point.x, floor.value_or(0), hit.point.z};
}

// Puts a fresh box in the hand at once, as if it had been tapped.
void TakeIntoHand(Box& box) {
  IdentifyObjects& aim = *IdentifyObjects::Instance();
  PieceBoxRaycast& raycast = *box.Get<PieceBoxRaycast>();
  aim.targetTransform = box.Object();
  aim.boxInHand = box.Object();
  raycast.ResetBox();
  raycast.PickOnSpawn();
  raycast.Selected(0);
}

}  // namespace

// Goes down from one hit to the next until one has the floor tag. From a start at 3 over a table
// top at 1, the first look meets the table, the second starts at 0.999 and finds the floor at 0.
std::optional<float> GetGroundY(Vec3 start, LayerMask groundLayer) {
  constexpr float kUnlimited = 1e4f;
  // Each next look starts just past the last thing met, which is never met again.
  constexpr float kPast = 0.001f;
  constexpr int kMostThingsInTheWay = 16;
  Vec3 from = start;
  // The limit ends the search even where many colliders lie stacked; the seventeenth thing down is
  // not looked at, floor or not.
  for (int looks = 0; looks < kMostThingsInTheWay; ++looks) {
    const auto hit = Physics::Raycast({from, -kUp}, kUnlimited, groundLayer);
    if (!hit) break;
    if (hit->object->tag == tags::kFloor) return hit->point.y;
    from = hit->point - kUp * kPast;
  }
  // Stands for both a drop with nothing below and a search that ran out of looks. The callers here
  // then take a height of 0.
  return std::nullopt;
}

void UIPutDownDecorObject::Created() {
  UIRotateObj::Created();
  followMask = Config().layerMaskMoveShelfCashier;
  // Frame moves the piece by this rate times the frame time, so at 60 frames a second it closes
  // half of the remaining gap per frame.
  followRate = kFollowRate;
  putInBoxBtn->onClick.Subscribe(*this, [this] {
    if (objTransform) PutInBox();
  });
}

void UIPutDownDecorObject::Shown() {
  UIRotateObj::Shown();
  // Sell just opens a popup. The sale itself comes back through this event, which runs
  // CompleteSell.
  Listen(GamePlayEvent::SellDecorObject, &UIPutDownDecorObject::CompleteSell);
}

// Needs a held object that carries a DecorObject; neither is checked here.
DecorObject& UIPutDownDecorObject::Decor() const { return *objTransform->Get<DecorObject>(); }

// The base call has to come first, since Decor and StartMovement both work on the objTransform
// that it sets.
void UIPutDownDecorObject::SetObjTransform(SceneObject& object) {
  UIRotateObj::SetObjTransform(object);
  DecorObject& decor = Decor();
  decorPositionType = decor.decorPositionType;
  StartMovement(HasFlag(decorPositionType, PutDownPositionType::OutMarket));
  // One fresh from its box has no place to go back to: it is put down, boxed or sold.
  cancelBtn->SetActive(!_spawnBox);
  // The panel is used again for the next piece, which must not inherit the slot or the shelf that
  // the last one was aimed at.
  ForgetSlot();
  shelfDecor = nullptr;
  if (HasFlag(decorPositionType, PutDownPositionType::InShelf)) {
    GamePlayEvent::SetEnableShelfDecorCollider.Raise(true);
  }
  // So that it can go back where it stood.
  if (const Ref<PlaceDecor> slot = SlotOf(decor)) slot->SetEnableCollider(true);
}

Vec3 UIPutDownDecorObject::TargetFor(const std::optional<RayHit>& hit) {
  if (hit) return CheckRayCast(*hit);
  // A slot that is no longer aimed at must not stay chosen: it would let an invalid spot pass
  // through IsSpotMadeForIt, and PutDown would file the piece there.
  ForgetSlot();
  return AheadOfPlayer();
}

Vec3 UIPutDownDecorObject::AheadOfPlayer() const { return OnFloorAhead(kReachWithoutHit); }

// The flags are tried in the order ground, wall, ceiling, so a piece with both Ground and Wall is
// handled as a ground piece. One with none of the three keeps its last target.
Vec3 UIPutDownDecorObject::CheckRayCast(const RayHit& hit) {
  using enum PutDownPositionType;
  if (HasFlag(decorPositionType, Ground)) return GroundControl(hit);
  ForgetSlot();
  if (HasFlag(decorPositionType, Wall)) return WallControl(hit);
  if (HasFlag(decorPositionType, Ceiling)) return CellingControl(hit);
  return objPositionTarget;
}

Vec3 UIPutDownDecorObject::GroundControl(const RayHit& hit) {
  const SceneObject& aimed = *hit.object;
  const bool isDecorShelf = aimed.tag == tags::kShelfDecor;
  if (HasFlag(decorPositionType, PutDownPositionType::InShelf) && isDecorShelf) {
    // On a decoration shelf, the wall layer marks a slot. The piece snaps to the slot's own
    // position instead of the point that was hit, and the slot is remembered for PutDown.
    if (aimed.layer == layers::kWall) {
      shelfPlaceDecorTrans = aimed.GetInParents<PlaceDecor>()->Object();
      return shelfPlaceDecorTrans->Position();
    }
    // Other parts of the shelf change nothing: both the last target and a slot chosen before are
    // kept.
    if (aimed.layer != layers::kShelf) return objPositionTarget;
    // The decoration lands where it is seen, so a slot that it is not in is no longer chosen.
    ForgetSlot();
    if (!shelfDecor) {
      shelfDecor = aimed.GetInParents<ShelfDecor>();
      if (shelfDecor) shelfDecor->ActivePlaceHE(true);
    }
    return {hit.point.x, 0, hit.point.z};
  }
  ForgetSlot();
  Vec3 target = objPositionTarget;
  // A piece that doesn't go into shelves keeps its last target while a decoration shelf is aimed
  // at, instead of dropping to the floor beneath it.
  if (!isDecorShelf) target = OnFloorAt(hit);
  if (shelfDecor) shelfDecor->ActivePlaceHE(false);
  return target;
}

void UIPutDownDecorObject::PutDown() {
  UIRotateObj::PutDown();
  // Left set, it would make the next piece in this panel count as fresh from a box, with no cancel
  // button, unless SetBoxSpawn were called again.
  _spawnBox = nullptr;
  DecorObject& decor = Decor();
  // The slot and the piece are held in locals because Finish closes the panel, and the steps after
  // it work on these alone.
  const Ref<SceneObject> slot = shelfPlaceDecorTrans;
  GamePlayEvent::BuildNavMesh.Raise();
  SaveObject();
  Finish();

  if (HasFlag(decor.decorPositionType, PutDownPositionType::Wall)) {
    AttachToWall(decor);
  } else {
    // -1 means that the piece hangs in no section.
    decor.seactionAttackId = -1;
    CloseSlots(decor.decorPositionType);
  }
  // Has to run while the parent is still the old slot. It also has to precede the filing below: a
  // piece put back into the same slot is first cleared with -1 and then entered again, where the
  // other order would leave the slot marked empty.
  LeaveSlot(decor);
  if (!slot) return;
  const Ref<PlaceDecor> place = slot->Get<PlaceDecor>();
  ShelfDecor& shelf = *slot->GetInParents<ShelfDecor>();
  decor.Object().SetParent(*slot);
  shelf.UpdateDecorIndex(place->Id(), decor.id);
  // A taken slot no longer catches the aim. SetObjTransform turns the collider on again when the
  // piece is next moved.
  place->SetEnableCollider(false);
  shelf.SaveData();
  shelf.ActivePlaceHE(false);
}

void UIPutDownDecorObject::AttachToWall(DecorObject& decor) const {
  const SceneObject& object = decor.Object();
  // The ray starts in front of the piece and runs backwards through it, so a wall that the piece
  // touches or slightly sinks into is still met from its outer side.
  const Ray ray{object.Position() + object.Forward() * kWallProbeStart, -object.Forward()};
  const auto hit = Physics::Raycast(ray, kWallProbeLength, MaskOf(layers::kWall));
  if (!hit) return;
  const Ref<SeactionItem> section = hit->object->GetInParents<SeactionItem>();
  decor.seactionAttackId = section ? section->id : -1;
  if (!section) return;
  MarketManager::Instance()->AddDecorAttachInSeaction(section->id, decor);
  decor.SaveData();
}

void UIPutDownDecorObject::LeaveSlot(DecorObject& decor) const {
  const Ref<PlaceDecor> slot = SlotOf(decor);
  if (!slot) return;
  slot->GetInParents<ShelfDecor>()->UpdateDecorIndex(slot->Id(), -1);
  decor.SaveData();
  // Under the manager's object the piece no longer counts as standing in a slot, so SlotOf gives
  // null from here on, until PutDown sets a new one.
  decor.Object().SetParent(DecorObjectManager::Instance()->Object());
}

void UIPutDownDecorObject::Cancel() {
  // A fresh piece has no earlier place, so a cancel boxes it where it is now and skips the return
  // to the original pose.
  if (_spawnBox) return PutInBox();
  UIRotateObj::Cancel();
  DecorObject& decor = Decor();
  GamePlayEvent::BuildNavMesh.Raise();
  shelfMovement->OnEndMovement();
  CloseSlots(decor.decorPositionType);
  // The move took it off its section's list; back where it was, it hangs there again.
  decor.LoadSeactionAttach();
  UIControlStateManager::Instance()->ChangeState(UIControlState::free_hand);
  Off();
}

// Doesn't go through Finish, which would change the state to free_hand although the hand is about
// to hold the box. The aim is therefore released and the movement ended by hand.
void UIPutDownDecorObject::PutInBox() {
  IdentifyObjects& aim = *IdentifyObjects::Instance();
  aim.isPutDownObj = false;
  SceneObject& object = *objTransform;
  DecorObject& decor = Decor();
  DecorObjectManager::Instance()->RemoveDecor(decor);
  if (const Ref<PlaceDecor> slot = SlotOf(decor)) {
    slot->GetInParents<ShelfDecor>()->UpdateDecorIndex(slot->Id(), -1);
    decor.SaveData();
  }
  CloseSlots(decor.decorPositionType);
  shelfMovement->OnEndMovement();
  _spawnBox = nullptr;
  Off();

  // The box takes its id, name and pose from the piece, so the piece may go back to the pool only
  // after this.
  Box& box = DeliveryController::Instance()->SpawnADecorBox(decor.decorId, decor.decorName,
                                                            object.Position(), object.Rotation());
  DataManager::Instance()->DecorPrefs().DeleteDecor(decor);
  Pool::Named(DecorObject::kPool).Despawn(object);

  TakeIntoHand(box);
}

void UIPutDownDecorObject::Sell() {
  const DecorStat* stat = GameManager::Instance()->productContainer.FindDecor(Decor().decorId);
  if (stat) PopupSellDecor::Show(*stat);
}

void UIPutDownDecorObject::CompleteSell() {
  // The event can arrive when no piece is held any more, and Decor would then have nothing to work
  // on.
  if (!objTransform) return;
  UIRotateObj::CompleteSell();
  SceneObject& object = *objTransform;
  DecorObject& decor = Decor();
  // The save comes before the record is deleted, so that none follows the deletion.
  SaveObject();
  if (const Ref<PlaceDecor> slot = SlotOf(decor)) {
    slot->GetInParents<ShelfDecor>()->UpdateDecorIndex(slot->Id(), -1);
  }
  DataManager::Instance()->DecorPrefs().DeleteDecor(decor);
  DecorObjectManager::Instance()->RemoveDecor(decor);
  CloseSlots(decor.decorPositionType);
  Finish();
  _spawnBox = nullptr;
  Pool::Named(DecorObject::kPool).Despawn(object);
}

void UIPutDownHouseFurnitureObject::Created() {
  UIRotateObj::Created();
  followMask = Config().layerMaskMoveShelfCashier;
  // At 20, a frame of a sixtieth of a second closes a third of the gap, so furniture trails the
  // aim more than decorations do.
  followRate = kFollowRate;
  putInBoxBtn->onClick.Subscribe(*this, [this] {
    if (objTransform) PutInBox();
  });
}

void UIPutDownHouseFurnitureObject::Shown() {
  UIRotateObj::Shown();
  Listen(GamePlayEvent::SellHouseFurniture, &UIPutDownHouseFurnitureObject::CompleteSell);
}

HouseFurnitureObject& UIPutDownHouseFurnitureObject::Furniture() const {
  return *objTransform->Get<HouseFurnitureObject>();
}

void UIPutDownHouseFurnitureObject::SetObjTransform(SceneObject& object) {
  UIRotateObj::SetObjTransform(object);
  decorPositionType = Furniture().positionType;
  StartMovement(HasFlag(decorPositionType, PutDownPositionType::OutMarket));
  cancelBtn->SetActive(!_spawnBox);
}

Vec3 UIPutDownHouseFurnitureObject::TargetFor(const std::optional<RayHit>& hit) {
  using enum PutDownPositionType;
  // Without a hit the piece goes as far ahead as the aim reaches, where a decoration uses its own
  // fixed distance.
  if (!hit) return OnFloorAhead(Config().maxDistance);
  if (HasFlag(decorPositionType, Ground)) return GroundControl(*hit);
  if (HasFlag(decorPositionType, Wall)) return WallControl(*hit);
  if (HasFlag(decorPositionType, Ceiling)) return CellingControl(*hit);
  return objPositionTarget;
}

Vec3 UIPutDownHouseFurnitureObject::GroundControl(const RayHit& hit) const {
  // Aiming at a decoration shelf leaves the furniture where it was last headed, as it has no slots
  // to go into.
  return hit.object->tag == tags::kShelfDecor ? objPositionTarget : OnFloorAt(hit);
}

void UIPutDownHouseFurnitureObject::PutDown() {
  UIRotateObj::PutDown();
  _spawnBox = nullptr;
  SaveObject();
  Finish();
}

void UIPutDownHouseFurnitureObject::Cancel() {
  if (_spawnBox) return PutInBox();
  UIRotateObj::Cancel();
  // Unlike a decoration, furniture has no section or slot to restore, so the shared ending is
  // enough.
  Finish();
}

void UIPutDownHouseFurnitureObject::PutInBox() {
  IdentifyObjects::Instance()->isPutDownObj = false;
  SceneObject& object = *objTransform;
  HouseFurnitureObject& furniture = Furniture();
  HouseFurnitureManager::Instance()->RemoveFurniture(furniture);
  shelfMovement->OnEndMovement();
  _spawnBox = nullptr;
  Off();

  // Spawned from the furniture's own id and pose, which is why the record and the object go
  // afterwards.
  Box& box = DeliveryController::Instance()->SpawnAHouseFurnitureBox(
      furniture.furnitureId, furniture.furnitureName, object.Position(), object.Rotation());
  DataManager::Instance()->HouseFurniturePrefs().DeleteHouseFurniture(furniture);
  Pool::Named(HouseFurnitureObject::kPool).Despawn(object);
  // Its card says what is in the box that is now in the hand.
  box.Get<PieceBoxRaycast>()->OnEnter();
  TakeIntoHand(box);
}

void UIPutDownHouseFurnitureObject::Sell() {
  const HouseFurnitureStat* stat =
      BuildingHouseContainer::Shipped().GetFurnitureStatById(Furniture().furnitureId);
  // An id without an entry in the container opens no popup, and the placement simply goes on.
  if (stat) PopupSellHouseFurniture::Show(*stat);
}

void UIPutDownHouseFurnitureObject::CompleteSell() {
  if (!objTransform) return;
  UIRotateObj::CompleteSell();
  SceneObject& object = *objTransform;
  HouseFurnitureObject& furniture = Furniture();
  SaveObject();
  DataManager::Instance()->HouseFurniturePrefs().DeleteHouseFurniture(furniture);
  HouseFurnitureManager::Instance()->RemoveFurniture(furniture);
  Finish();
  _spawnBox = nullptr;
  // Last, because the steps above still read the furniture.
  Pool::Named(HouseFurnitureObject::kPool).Despawn(object);
}

}  // namespace dunholt
