/*
 * Fills, empties and restores the rows of a storage rack. A box comes in through PutInShelf during
 * play or LoadData from a save; both get a slot from FreeSlotFor and go through Seat, which ties
 * box, slot and row together. It leaves through DeleteBox, which PutInHand also uses. These paths
 * end in RecordCount, which copies the row's state to its label and compartment and saves the
 * rack; PutInShelf delays that until the box has settled.
 */
#include "stock/storage/box_in_storage.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/text.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/transform_extension.h"
#include "framework/utils/waiting.h"
#include "player/aim/identify_objects.h"
#include "player/hands/ui_control_state_manager.h"
#include "player/hud/notices.h"
#include "player/player_value_manager.h"
#include "shell/config/config_gameplay.h"
#include "shell/config/product_container.h"
#include "shell/game_manager.h"
#include "stock/boxes/box.h"
#include "stock/boxes/box_raycast.h"
#include "stock/delivery/delivery_controller.h"
#include "stock/shelves/area_storage.h"
#include "stock/shelves/shelf.h"
#include "stock/stock_icons.h"

namespace dunholt {
namespace {

constexpr float kTurnSeconds = 0.25f;
constexpr float kSettleSeconds = 0.35f;
// So the aim does not fall on the row while a box leaves it.
constexpr float kColliderPause = 0.7f;
// By then every saved box has come back.
constexpr float kRestoreSeconds = 2;
constexpr float kGapBetweenBoxes = 0.01f;

}  // namespace

void TagInStorage::UpdateBoxInStorage(int quanlity) {
  // The text is built from quanlityMax as it is now, so that has to be set before this call.
  quanlityText->SetText(fmt::format("{}/{}", quanlity, quanlityMax));
}

void TagInStorage::ActiveGroup(bool active, int idProduct) {
  groupObj->SetActive(active);
  // An empty row passes kNoProduct here, so the product lookup must stay behind this return.
  if (!active) return;
  iconItem->SetSprite(ProductIcon(GameManager::Instance()->GetProductStat(idProduct).productName));
}

void BoxInStorage::Created() {
  shelf = GetInParents<Shelf>();
  shelfCompartment = Get<ShelfCompartment>();
  // The sibling index is also what LoadData compares with a saved row, and what picks the height
  // in heightWarehouse.
  idRow = Object().SiblingIndex();
}

void BoxInStorage::Shown() {
  Listen(GamePlayEvent::GetBoxInWarehouse, &BoxInStorage::PutInHand);
  Listen(GameEvent::DeleteBox, &BoxInStorage::DeleteBox);
  Listen(GameEvent::LoadInStorage, &BoxInStorage::LoadData);
}

void BoxInStorage::Started() {
  // Rows that got no box back have their label and record set here too.
  After(kRestoreSeconds, [this] { RecordCount(); });
}

Ref<Box> BoxInStorage::GetBox() const { return boxs.empty() ? nullptr : boxs.front(); }

// False as well for a row that has never held a box, since spots is still empty; RowAvailable
// covers that case through kNoProduct.
bool BoxInStorage::SlotAvailable() const {
  return std::ranges::any_of(spots, [](const auto& slot) { return !slot->isHaveBox; });
}

// The list is made once for each model, and an empty one is kept too when the model does not fit.
// Map entries do not move, so the returned reference survives later insertions.
const BoxInStorage::Slots& BoxInStorage::SlotsFor(const Box& box) {
  const auto [entry, isNew] = slotsByModel.try_emplace(box.type);
  if (!isNew) return entry->second;

  // A box stands turned, so its depth runs along the row.
  const Vec3 size = box.Get<BoxCollider>()->Size();
  const bool fits = size.x <= room.z && size.y <= room.y;
  // The fraction is dropped: a room 2.1 wide and boxes 0.49 deep give 2.1 / 0.5 = 4.2, so 4 slots.
  const int count = fits ? room.x / (size.z + kGapBetweenBoxes) : 0;
  for (int i = 0; i < count; ++i) {
    // Slots share the width evenly and start at the +x end: with 4 in a room 2.1 wide, x runs from
    // 0.7875 down to -0.7875.
    const Vec3 place{room.x * (0.5f - (i + 0.5f) / count), size.y / 2, (room.z - size.x) / 2};
    auto& slot = Object().AddChild("Slot", place, 90).Add<SpotBoxInShelf>();
    slot.boxType = box.type;
    entry->second.push_back(slot);
  }
  return entry->second;
}

bool BoxInStorage::HoldsOtherThan(const Box& box) const {
  return !boxs.empty() && box.IdItem() != idProduct;
}

// Null when every slot is taken, or when the box's model does not fit the row at all.
Ref<SpotBoxInShelf> BoxInStorage::FreeSlotFor(const Box& box) {
  for (const Ref<SpotBoxInShelf>& slot : boxs.empty() ? SlotsFor(box) : spots) {
    if (!slot->isHaveBox) return slot;
  }
  return nullptr;
}

// Only a box that has a slot decides an empty row's product and model.
void BoxInStorage::Seat(Box& box, SpotBoxInShelf& slot) {
  // This must come before the push_back below, after which the row no longer counts as empty.
  if (boxs.empty()) {
    boxType = box.type;
    idProduct = box.IdItem();
    // Copies references, so isHaveBox stays shared with the lists in slotsByModel.
    spots = SlotsFor(box);
  }
  boxs.push_back(box);
  slot.isHaveBox = true;
  box.Get<RigidBody>()->SetKinematic();
  box.Get<BoxRaycast>()->CloseBox();
  box.spotBoxInShelf = slot;
  box.inStorage = true;
  box.idShelf = shelf->id;
  box.idRow = idRow;
  // Counted from zero: the third slot gives 2.
  box.idColumn = std::ranges::find(spots, Ref(slot)) - spots.begin();
  tween::Kill(box.Object());
  box.Object().SetParent(slot.Object());
  // Still listed as lying about, it would be fetched out of the rack by the stocker.
  DeliveryController::Instance()->ForgetBox(box.Object());
}

// Both refusals return before the callback and before anything changes, so the box stays where it
// was.
void BoxInStorage::PutInShelf(Box& box, const std::function<void()>& callback, bool isStaff) {
  if (HoldsOtherThan(box)) {
    PopupNotification::Show(NotiScript::diffProductWarehouse);
    return;
  }
  const Ref<SpotBoxInShelf> slot = FreeSlotFor(box);
  if (!slot) {
    PopupNotification::Show(NotiScript::compartmentFull);
    return;
  }
  // Taken before Seat, which adds the box to the list.
  const bool isFirst = boxs.empty();
  if (callback) callback();
  Seat(box, *slot);
  if (isFirst) {
    tagInStorage->quanlityMax = std::ssize(spots);
    tagInStorage->ActiveGroup(true, idProduct);
  }

  // The row counts the box, and the rack saves, once it has settled in its slot.
  const ConfigGameplay& config = ConfigExtension::GetConfigGameplay();
  // Seat has made the box a child of its slot, so zero position and no rotation in local terms
  // mean the slot's own pose.
  SceneObject& object = box.Object();
  TweenLocalFill(object, kZero, config.fillStorage, config.heightWarehouse.at(idRow),
                 config.easeFill);
  tween::RotateLocal(object, kNoRotation, kTurnSeconds);
  tween::Scale(object, kOne, kSettleSeconds).OnComplete(box, [this, &box] {
    box.SaveData();
    RecordCount();
  });

  // A box stored by staff was not in the player's hands, so their state is left alone.
  if (isStaff) return;
  IdentifyObjects::Instance()->boxInHand = nullptr;
  PlayerValueManager::Instance()->SetIsHoldBox(false);
  StartRoutine(WaitForEndOfFrame(
      [] { UIControlStateManager::Instance()->ChangeState(UIControlState::free_hand); }));
}

void BoxInStorage::PutInHand(Box& box) {
  if (std::ranges::find(boxs, Ref(box)) == boxs.end()) return;
  boxCollider->SetEnabled(false);
  AfterReal(kColliderPause, [this] { boxCollider->SetEnabled(true); });
  // Goes before SaveData, so that the box is saved as no longer in storage.
  DeleteBox(box);
  box.SaveData();
}

void BoxInStorage::DeleteBox(Box& box) {
  // The event reaches every row that listens; one that does not hold the box erases nothing and
  // stops here.
  if (std::erase(boxs, Ref(box)) == 0) return;
  if (box.spotBoxInShelf) box.spotBoxInShelf->isHaveBox = false;
  box.spotBoxInShelf = nullptr;
  box.inStorage = false;
  RecordCount();
}

// Saved boxes come back packed from the first slot on, whichever they had.
void BoxInStorage::LoadData(Box& box, int idShelf, int row) {
  if (idShelf != shelf->id || row != idRow) return;
  const Ref<SpotBoxInShelf> slot = HoldsOtherThan(box) ? nullptr : FreeSlotFor(box);
  // A saved box that no longer fits the row, by product or by space, loses its record and is
  // switched off.
  if (!slot) {
    box.DeleteData();
    box.Off();
    return;
  }
  Seat(box, *slot);
  ResetLocal(box.Object());
  RecordCount();
}

void BoxInStorage::ResetIfEmpty() {
  if (!boxs.empty()) return;
  boxType = BoxType::None;
  idProduct = kNoProduct;
}

// Brings the label and the rack's record up to date.
void BoxInStorage::RecordCount() {
  // Comes first, so that the lines below see kNoProduct once the last box has gone.
  ResetIfEmpty();
  tagInStorage->quanlityMax = std::ssize(spots);
  tagInStorage->UpdateBoxInStorage(std::ssize(boxs));
  tagInStorage->ActiveGroup(!boxs.empty(), idProduct);
  // An empty row is recorded as product 0, since kNoProduct is -1.
  shelfCompartment->idProduct = std::max(idProduct, 0);
  shelfCompartment->productQuantity = std::ssize(boxs);
  // Holds the number of slots. An emptied row keeps its last model's count, and one that never had
  // a box leaves the value alone.
  if (!spots.empty()) shelfCompartment->id = std::ssize(spots);
  shelf->SaveData();
}

}  // namespace dunholt
