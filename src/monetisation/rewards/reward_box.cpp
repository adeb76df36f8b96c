/*
 * Runs a cycle in the store: a reward box stands on its spot for a limited time, leaves by timeout
 * or claim, and the next one follows after a wait. The saved timers hold the state of the cycle,
 * with at most one counting while the other is kNone, so a restart can pick up where the save left
 * off. Both ways of claiming pass through HandOver, which turns the box into an ordinary saved one
 * and starts the next wait. A separate button component orders a mystery box without using the
 * spot.
 */
#include "monetisation/rewards/reward_box.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "monetisation/ads/max_ads_manager.h"
#include "monetisation/countdown.h"
#include "monetisation/rewards/grants.h"
#include "player/aim/identify_objects.h"
#include "shell/config/product_container.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"
#include "shell/save/world_prefs.h"
#include "stock/boxes/box.h"
#include "stock/boxes/box_popups.h"
#include "stock/boxes/box_raycast.h"
#include "stock/delivery/delivery_controller.h"
#include "stock/shop/product_shop.h"

namespace dunholt {
namespace {

// Of the saved timers and product, and the id of a box that has no record.
constexpr int kNone = -1;

BoxRewardAdsPrefs& Saved() { return DataManager::Instance()->BoxRewardAdsPrefs(); }

}  // namespace

void BoxRewardRaycast::OnEnter() {
  if (BoxReward) BoxReward->ShowHighLight(true);
}

void BoxRewardRaycast::OnExit() {
  if (BoxReward) BoxReward->ShowHighLight(false);
}

void BoxAdsRewardManager::Started() {
  ShowSpot(false);
  if (DataManager::Instance()->UserPrefs().level >= kFirstLevel) CheckBoxStatus();
}

void BoxAdsRewardManager::CheckBoxStatus() {
  // A box that was out comes first: with 95 seconds saved, the same product returns for 95
  // seconds, not for the full 240. With neither timer set, a new box comes out at once.
  if (Saved().currentBoxExistTime != kNone) {
    ActionSpawnBox(Saved().currentProductId, Saved().currentBoxExistTime);
  } else if (Saved().currentWaitForApear == kNone) {
    SpawnBox();
  } else {
    timer = StartRoutine(CountDownSpawnBox());
  }
}

void BoxAdsRewardManager::SpawnBox() {
  // A second box would leave the first on the spot for good, with nothing to take it away.
  if (boxRewardAds) return;
  // Only the product of the first line is used, and front() needs the list to have one.
  ActionSpawnBox(ProductShop::GetRandomProductItemLock().front().productID, timeToDespawnBox);
}

void BoxAdsRewardManager::ActionSpawnBox(int productId, float seconds) {
  const ProductStat& stat = GameManager::Instance()->GetProductStat(productId);
  SceneObject& object = Pool::Named(Box::kPool).Spawn(EnumName(stat.boxType), Object());
  boxRewardAds = object.Get<Box>();
  // Built from the product's stats instead of a saved record. HandOver replaces the id with a real
  // one.
  DataManager::BoxDTOToBox({.id = kNone,
                            .idItem = stat.id,
                            .position = Object().Position(),
                            .type = stat.boxType,
                            .quantity = stat.quantityPerBox,
                            .shelfType = stat.shelfType},
                           *boxRewardAds);
  boxRewardAds->spotBoxInShelf = nullptr;
  boxRewardAds->LoadProduct();
  // Out of the physics until it is claimed, or it could be pushed off the spot and taken for free.
  boxRewardRaycast->BoxReward = object.Get<BoxRaycast>();
  boxRewardRaycast->BoxReward->ResetPhysics();
  ShowSpot(true);

  // Setting one timer and clearing the other keeps CheckBoxStatus unambiguous after a restart.
  Saved().currentBoxExistTime = seconds;
  Saved().currentWaitForApear = kNone;
  Saved().currentProductId = stat.id;
  // SpawnBox can be called in the middle of a wait. If that countdown ran on, it would take
  // currentWaitForApear from -1 to -2, which no longer reads as kNone.
  timer.Stop();
  timer = StartRoutine(CountDownDisapearBox());
}

void BoxAdsRewardManager::SetColliderStatus(bool enabled) { boxCollider->SetEnabled(enabled); }

void BoxAdsRewardManager::ShowSpot(bool shown) {
  SetColliderStatus(shown);
  infor->SetActive(shown);
  vfx->SetActive(shown);
}

// Both countdowns wait before they end, so that `timer` names the next one afterwards.
Routine BoxAdsRewardManager::CountDownDisapearBox() {
  do {
    // While callReward is set, the loop condition stops before the decrement, so the time stands
    // still but the loop goes on. Otherwise 240 is shown first and 1 last, and the box leaves
    // after 240 waits.
    ShowMinutesAndSeconds(static_cast<int>(Saved().currentBoxExistTime), *minTex, *secondTex);
    co_await Seconds(1);
  } while (callReward || --Saved().currentBoxExistTime > 0);
  DespawnBox();
}

Routine BoxAdsRewardManager::CountDownSpawnBox() {
  do {
    co_await Seconds(1);
  } while (--Saved().currentWaitForApear > 0);
  SpawnBox();
}

void BoxAdsRewardManager::DespawnBox() {
  ShowSpot(false);
  // A box that left with its outline on would keep it, in the hand or back in the pool.
  boxRewardRaycast->OnExit();
  boxRewardRaycast->BoxReward = nullptr;
  // Already null when HandOver has taken the box; then the spot is cleared and the wait begins,
  // but nothing returns to the pool.
  if (const Ref<Box> box = std::exchange(boxRewardAds, nullptr)) {
    Pool::Named(Box::kPool).Despawn(box->Object());
  }
  Saved().currentWaitForApear = Saved().maxWaitforApear;
  Saved().currentBoxExistTime = kNone;
  Saved().currentProductId = kNone;
  timer.Stop();
  timer = StartRoutine(CountDownSpawnBox());
}

void BoxAdsRewardManager::ClaimProduct() {
  // With no box the test ends early and callReward stays false. With one, the exchange lets the
  // first call through and turns away others until a callback clears the flag, which also lets the
  // box's time run again.
  if (!boxRewardAds || std::exchange(callReward, true)) return;
  MaxAdsManager::Instance()->ClaimByTicketOrAd(
      *this, AdsPoint::claim_mystery_box,
      [this] {
        callReward = false;
        Claim();
      },
      [this] {
        Log::Info("ad_reward_skipped");
        callReward = false;
      });
}

void BoxAdsRewardManager::Claim() {
  // Checked again because the callback may come later than the request, when the box may have been
  // taken by ClaimByAdPopup.
  if (!boxRewardAds) return;
  // Must come before the box is targeted and selected: it gives the box its id and record and
  // takes it off the spot.
  BoxRaycast& box = HandOver();
  IdentifyObjects::Instance()->targetTransform = box.Object();
  box.OnEnter();
  box.Selected(0);
  if (const auto view = PopupBoxProductInforView::Instance()) view->HidePopUp();
}

void BoxAdsRewardManager::ClaimByAdPopup() {
  if (boxRewardAds) DeliveryController::Instance()->AddBoxOutSide(HandOver().Object());
}

// Makes an ordinary, saved box of it.
BoxRaycast& BoxAdsRewardManager::HandOver() {
  // Emptying boxRewardAds first keeps the DespawnBox call below from sending the claimed box back
  // to the pool.
  Box& box = *std::exchange(boxRewardAds, nullptr);
  BoxContainerPrefs& boxes = DataManager::Instance()->BoxContainerPrefs();
  // The box takes the current count as its id and the count moves on, so the next box gets a
  // different one.
  box.id = boxes.boxCount++;
  DeliveryController::UpdateBoxInfor(box);
  DataManager::BoxToBoxDTO(boxes.boxDataContainer[box.Object().name], box);
  box.Object().SetParent(DeliveryController::Instance()->boxParent);
  DespawnBox();
  BoxRaycast& raycast = *box.Get<BoxRaycast>();
  raycast.ResetBox();
  return raycast;
}

void BoxRewardAds::ClaimProduct() {
  MaxAdsManager& ads = *MaxAdsManager::Instance();
  ads.ClaimByTicketOrAd(*this, ads.AdsPoints, Grants::OrderMysteryBox,
                        [] { Log::Info("ad_reward_skipped"); });
  // Chosen again straight after the request, since the ticket just used may have been the last.
  CheckRewardStatus();
}

void BoxRewardAds::CheckRewardStatus() {
  rewardTicket->SetActive(MaxAdsManager::HasTicket());
  rewardAds->SetActive(!MaxAdsManager::HasTicket());
}

}  // namespace dunholt
