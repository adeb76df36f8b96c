/*
 * Runs the belt of goods at a checkout. Units queue in the order they were inserted, and each
 * change to the queue sends every unit to the slot for its place. RowRaycast scans the front unit,
 * and ProductRaycast passes it to the counter. RemoveProductItem takes a unit out of the queue and
 * flies it to the bag, where it is despawned. The row's collider is on only while units are
 * queued.
 */
#include "customers/checkout/conveyor.h"

#include <utility>

#include "customers/checkout/cash_counter_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/transform_extension.h"
#include "player/player_value_manager.h"
#include "shell/config/config_gameplay.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"
#include "stock/placement/game_item_display.h"
#include "stock/products/product_item.h"

namespace dunholt {
namespace {

constexpr float kTurnSeconds = 0.25f;
constexpr float kHopHeight = 0.3f;
constexpr float kHopSeconds = 0.35f;
constexpr float kSlideDelay = 0.1f;
constexpr float kSlideSeconds = 0.15f;
constexpr int kFirstScanStep = 11;

}  // namespace

void RowConveyor::Created() {
  boxCollider = Get<BoxCollider>();
  boxCollider->SetEnabled(false);
}

Ref<ProductItem> RowConveyor::GetProductItem() const {
  return productItems.empty() ? nullptr : productItems.front();
}

void RowConveyor::InsertProductItem(ProductItem& productItem) {
  productItems.push_back(productItem);
  UpdateConveyor(true);
  // An empty row gets its collider only when the hop is over, and the queue is checked then
  // because it may have been emptied meanwhile.
  After(kHopSeconds, [this] { boxCollider->SetEnabled(!productItems.empty()); });
}

void RowConveyor::RemoveProductItem(ProductItem& productItem,
                                    const std::function<void()>& callback) {
  // A unit that has left the queue is passed over, so a repeated call neither runs the callback
  // nor sends it flying twice.
  if (std::erase(productItems, Ref(productItem)) > 0) {
    callback();
    productItem.Get<ProductRaycast>()->ActiveHighlight(false);
    FlyToBag(productItem);
    UpdateConveyor(false);
  }
  if (productItems.empty()) boxCollider->SetEnabled(false);
}

void RowConveyor::UpdateConveyor(bool isPath) {
  // With 4 slots the fifth unit, index 4, shares slot 0 with the first. There must be at least one
  // slot for the remainder to work.
  for (std::size_t i = 0; i < productItems.size(); ++i) {
    SceneObject& product = productItems[i]->Object();
    // Left under the customer's cart, a unit beyond the last slot would find no counter above it
    // when scanned, and throw.
    SceneObject& slot = itemConveyors[i % itemConveyors.size()]->Object();
    product.On();
    product.SetParent(slot);
    // A shelf packs its units small by the scale of their spots; on the belt they show at full
    // size.
    product.SetLocalScale(1);
    // A unit may still be hopping when the queue closes up, and two movements would fight over its
    // position.
    tween::Kill(product);
    if (isPath) {
      tween::RotateLocal(product, kNoRotation, kTurnSeconds);
      tween::JumpLocal(product, kZero, kHopHeight, 1, kHopSeconds);
    } else {
      tween::MoveLocal(product, kZero, kSlideSeconds).Delay(kSlideDelay);
    }
  }
  if (PlayerValueManager::Instance()->isPayment) ActiveEffectProduct(true);
}

void RowConveyor::FlyToBag(ProductItem& productItem) {
  const ConfigGameplay& config = ConfigExtension::GetConfigGameplay();
  SceneObject& bag = *GetInParents<CashCounterManager>()->bagTarget;
  SceneObject& product = productItem.Object();
  tween::Kill(product);
  product.SetParent(bag);
  TweenFill(product, product.Position(), bag.Position() + kUp * config.offSetWithBag,
            config.durationToBag, config.heightToBag, config.easeFill)
      .OnComplete(*this, [this, unit = Ref(productItem)] {
        if (unit) unit->Despawn();
        PlaySound();
      });
}

void RowConveyor::ActiveEffectProduct(bool on) {
  for (const auto& product : productItems) product->Get<ProductRaycast>()->ActiveHighlight(on);
}

void RowConveyor::PlaySound() { AudioManager::Instance()->PlayOneShot("Beepcomputer"); }

void RowRaycast::ScanProduct() {
  const Ref<ProductItem> head = rowConveyor->GetProductItem();
  if (!head) return;
  head->Get<ProductRaycast>()->ScanProduct();

  DataManager& data = *DataManager::Instance();
  // The exchange sets the flag and tells whether it was set before, so the lines below run for the
  // first scan only.
  if (std::exchange(data.TutorialPrefs().pickItemPayment, true)) return;
  data.LogTut(kFirstScanStep);
  GamePlayEvent::SetHandTutScreenTarget.Raise(nullptr);
}

void ProductRaycast::ScanProduct() {
  ActiveHighlight(false);
  // The counter is found through the parents, so the unit must still sit on its slot.
  GetInParents<CashCounterManager>()->ScanProducts(*Get<ProductItem>());
}

void ProductRaycast::ActiveHighlight(bool on) {
  // Added at the first highlight and reused after that.
  if (on && !highlightEffect) {
    highlightEffect = Object().GetOrAdd<Outline>();
    StyleOutlines({highlightEffect}, OutlineVisibility::Normal);
  }
  SwitchOutlines({highlightEffect}, on);
}

}  // namespace dunholt
