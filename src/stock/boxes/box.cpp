/*
 * Gives a box its product identity, its save record and, for a restored product box, its way back
 * to a rack. The product number and name are read through fillProductItem, so a box without one
 * answers 0 and the empty-name marker. A product box dresses its model both when the display has
 * loaded and when its product is filled in, since either can come first.
 */
#include "stock/boxes/box.h"

#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "framework/object_display_loader.h"
#include "framework/utils/waiting.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"
#include "stock/boxes/box_model.h"
#include "stock/boxes/fill_product_item.h"

namespace dunholt {
namespace {

// The deliveries that the tutorial points out.
constexpr int kGuidedDeliveries = 3;
// Before a restored box asks for its rack, and again before it gives up.
constexpr float kRackWaitSeconds = 1;

}  // namespace

int Box::IdItem() const { return fillProductItem ? fillProductItem->idItem : 0; }

void Box::SetIdItem(int productId) {
  if (fillProductItem) fillProductItem->idItem = productId;
}

const std::string& Box::NameProduct() const {
  return fillProductItem ? fillProductItem->nameProduct : kNoProductName;
}

void Box::SaveData() { DataManager::Instance()->SaveBoxData(*this); }

void Box::DeleteData() { DataManager::Instance()->DeleteBox(*this); }

void Box::CheckArrow() {
  if (!arrowTut) return;
  StartRoutine(WaitForEndOfFrame([this] {
    const TutorialPrefs& tutorial = DataManager::Instance()->TutorialPrefs();
    const bool guided = tutorial.boxSpawn < kGuidedDeliveries;
    // Counts from zero: boxSpawn 0, 1 and 2 show the arrow, and from 3 on it is hidden.
    arrowTut->SetActive(guided);
    if (guided && tutorial.move) GamePlayEvent::SetHandDirectionTutScreenTarget.Raise(Object());
  }));
}

void Box::HideArrowTut() {
  if (arrowTut) arrowTut->Off();
}

void BoxProduct::Created() {
  Get<ObjectDisplayLoader>()->OnDisplayLoaded.Subscribe(*this, &BoxProduct::Dress);
}

void BoxProduct::LoadProduct() {
  fillProductItem->LoadProduct(IdItem(), inStorage);
  Dress();
}

void BoxProduct::Dress() {
  const Ref<SceneObject> model = Get<ObjectDisplayLoader>()->Display();
  if (!model) return;
  for (const auto& cover : model->GetAllInChildren<CoverBox>(Inactive::Include)) {
    cover->SetActive(cover->typeContain == shelfType);
  }
  if (NameProduct() != kNoProductName) model->Get<LabelProduct>()->SetLabel(NameProduct());
}

void BoxProduct::LoadInStorage() { StartRoutine(ReturnToRack()); }

Routine BoxProduct::ReturnToRack() {
  // The player may take it at any moment of this.
  co_await Seconds(kRackWaitSeconds);
  // A box that already has a spot, or that left storage when it was taken, neither asks here nor
  // is removed below. Otherwise the rack has the second wait in which to give it a spot.
  if (inStorage && !spotBoxInShelf) GameEvent::LoadInStorage.Raise(*this, idShelf, idRow);
  co_await Seconds(kRackWaitSeconds);
  if (!inStorage || spotBoxInShelf) co_return;
  DeleteData();
  Off();
}

}  // namespace dunholt
