/*
 * Moves units of one product between a box and the compartment in areaStorage, which the caller
 * sets first. LoadProduct builds the contents from the box's quantity; after that the list of
 * units is the truth, and CountChanged writes its size back to the box and saves. Fill and
 * FillStaff differ in their checks and callbacks but share OfferTopUnit, while PutInBox runs the
 * other way.
 */
#include "stock/boxes/fill_product_item.h"

#include <fmt/core.h>

#include <algorithm>

#include "framework/audio/audio_manager.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "player/hud/notices.h"
#include "shell/config/config_gameplay.h"
#include "shell/config/product_container.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"
#include "stock/boxes/box.h"
#include "stock/boxes/box_popups.h"
#include "stock/delivery/delivery_controller.h"
#include "stock/products/product_item.h"
#include "stock/shelves/area_storage.h"

namespace dunholt {
namespace {

constexpr float kPunchSeconds = 0.05f;
constexpr float kSettleSeconds = 0.25f;

}  // namespace

void FillProductItem::Created() { box = Get<Box>(); }

std::string FillProductItem::GetProductCountPut() const {
  return fmt::format("{}/{}", products.size(), spotUsed.size());
}

BoxInforView FillProductItem::GetProductInfor() const {
  return {nameProduct, std::to_string(GetQuantityInBox()), EnumName(typeContain)};
}

void FillProductItem::LoadProduct(int productId, bool isStorage) {
  if (isFuniture) return;
  // A box from the pool may still hold what it had.
  DeSpawnAllProduct();
  const ProductStat& stat = GameManager::Instance()->GetProductStat(productId);
  idItem = stat.id;
  nameProduct = stat.productName;
  typeContain = stat.shelfType;
  sizeContain = stat.boxArrangement;
  spotUsed = spots->SpotsOf(sizeContain);
  // The smaller number wins: a quantity of 15 with 12 spots spawns 12 units.
  for (int i = 0; i < std::min<int>(box->quantity, spotUsed.size()); ++i) {
    spotUsed[i]->isHaveProduct = true;
    products.push_back(ProductItem::Spawn(stat, spotUsed[i]->Object()));
  }
  CheckEmpty();
  if (isBoxEmpty && !isStorage) DeliveryController::Instance()->AddBoxEmpty(Object());
}

void FillProductItem::Fill(const Callback& emptied) {
  // Comes before the empty check, so an empty box at an unavailable compartment gives neither the
  // notice nor the callback.
  if (!areaStorage || !areaStorage->CheckAvaiable(true)) return;
  if (products.empty()) {
    PopupNotification::Show(NotiScript::emptyBox);
    emptied();
    return;
  }

  TutorialPrefs& tutorial = DataManager::Instance()->TutorialPrefs();
  if (!tutorial.putItem && products.size() == 1) GamePlayEvent::ShowHandTutBtn.Raise(false, false);
  OfferTopUnit(false, {});
  // Still false after a refusal, since only an accepted unit reaches CountChanged.
  if (!isBoxEmpty) return;
  emptied();
  if (std::exchange(tutorial.putItem, true)) return;
  GameEvent::PanelHandTutorial.Raise(false);
  GameEvent::CompleteTut.Raise();
}

void FillProductItem::FillStaff(const Callback& cannotFill, const Callback& noRoom) {
  if (!areaStorage || !areaStorage->CheckAvaiable(false)) {
    noRoom();
  } else if (products.empty()) {
    cannotFill();
  } else {
    OfferTopUnit(true, cannotFill);
  }
}

void FillProductItem::OfferTopUnit(bool shocker, Callback fail) {
  ProductItem& unit = *products.back();
  // Its place stays taken until the compartment has said yes.
  const auto accepted = [&] {
    // The unit leaves the list before CountChanged, which takes the new quantity and the empty
    // flag from it: of 3 units, 2 are saved. The locals are captured by reference, so this must
    // run before OfferTopUnit returns.
    FreeSpotOf(unit.Object());
    products.pop_back();
    CountChanged();
    if (!shocker) ShowCount();
  };
  const auto landed = [&object = unit.Object()] {
    tween::PunchPosition(object, ConfigExtension::GetConfigGameplay().punchPlace, kPunchSeconds);
  };
  areaStorage->PlaceProducts(
      unit, {.shocker = shocker, .accepted = accepted, .done = landed, .fail = std::move(fail)});
}

void FillProductItem::PutInBox(const Callback& filled) {
  const Ref<SpotPlaceProduct> spot = FirstFreeSpot(spotUsed);
  // A spot is found first, so a full box never takes a unit off the shelf.
  const Ref<ProductItem> unit = spot && areaStorage ? areaStorage->PutInProducts(idItem) : nullptr;
  if (!unit) return;
  products.push_back(unit);
  spot->isHaveProduct = true;
  // Runs ahead of CountChanged, so for the first unit back isBoxEmpty is still true inside the
  // callback.
  filled();
  DeliveryController::Instance()->RemoveBoxEmpty(Object());

  const ConfigGameplay& config = ConfigExtension::GetConfigGameplay();
  SceneObject& object = unit->Object();
  // The tweens below work in local space, so the spot must be the parent by then for zero to mean
  // its centre.
  object.SetParent(spot->Object());
  tween::JumpLocal(object, kZero, config.heightPutIn, 1, config.durationFill)
      .Eased(config.easePutBox);
  tween::RotateLocal(object, kNoRotation, kSettleSeconds);
  tween::Scale(object, kOne, kSettleSeconds).Eased(config.easeScalePutBox);
  CountChanged();
  ShowCount();
}

void FillProductItem::CountChanged() {
  CheckEmpty();
  box->quantity = GetQuantityInBox();
  box->SaveData();
  AudioManager::Instance()->PlayOneShot("Item_placed");
}

void FillProductItem::ShowCount() const {
  PopupBoxProductView::Show(nameProduct, GetProductCountPut());
}

void FillProductItem::DeSpawnAllProduct() {
  // Leaves box->quantity alone, because LoadProduct clears the old units here and then reads it.
  for (const Ref<ProductItem>& unit : std::exchange(products, {})) {
    FreeSpotOf(unit->Object());
    unit->Despawn();
  }
  CheckEmpty();
}

}  // namespace dunholt
