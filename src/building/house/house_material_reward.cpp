/*
 * Alternates between a pickup that can be claimed and a wait for the next one. Stay and
 * WaitForNext count down seconds held in the save, and each ends by calling the method that starts
 * the other. SpawnMaterial and DespawnMat are the switches between them: they set both clocks and
 * the kind before starting the routine. A claim goes through a ticket or an ad, and then ends the
 * stay early.
 */
#include "building/house/house_material_reward.h"

#include "building/house/house_material_manager.h"
#include "building/house/house_progress.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "framework/events/game_event.h"
#include "framework/utils/time_left.h"
#include "framework/utils/waiting.h"
#include "monetisation/ads/max_ads_manager.h"

namespace dunholt {
namespace {

// Marks a clock that is not in use. It differs from 0, which is a clock that has run out but whose
// switch has not been made yet.
constexpr float kNotRunning = -1;

}  // namespace

void HouseMaterialReward::Shown() {
  CheckRewardStatus();
  Listen(GameEvent::ClaimTicket, &HouseMaterialReward::CheckRewardStatus);
  Listen(GameEvent::SpendTicket, &HouseMaterialReward::CheckRewardStatus);
}

void HouseMaterialReward::CheckRewardStatus() {
  // By then the tickets are booked.
  StartRoutine(WaitForEndOfFrame([this] {
    rewardAds->SetActive(!MaxAdsManager::HasTicket());
    rewardTicket->SetActive(MaxAdsManager::HasTicket());
  }));
}

void HouseMaterialReward::ActiveTrigger(bool active) {
  boxCollider->SetEnabled(active);
  for (const Ref<SceneObject>& part : {infor, vfx, listMat}) part->SetActive(active);
}

void HouseMaterialReward::LoadMaterial(HouseMaterialType matType) {
  // Shows the model of the given kind and hides the others, so a change of kind needs no separate
  // clearing.
  for (const Ref<MaterialObj>& model : mats) model->SetActive(model->matType == matType);
}

void HouseMaterialReward::ConvertFormatTime(float timeSecond) {
  const TimeSpan left = TimeSpan::FromSeconds(timeSecond);
  minTex->SetText(TimeLeftText(TimeLeftFormat::WholeMinutes, left));
  secondTex->SetText(TimeLeftText(TimeLeftFormat::Seconds, left));
}

void HouseMaterialRewardManager::Started() {
  const bool ownsPlot = house::Saved().buyLand;
  SetActiveReward(ownsPlot);
  if (ownsPlot) CheckBoxStatus();
}

void HouseMaterialRewardManager::SetActiveReward(bool active) {
  for (const Ref<HouseMaterialReward>& spot : rewardMats) spot->SetActive(active);
}

void HouseMaterialRewardManager::CheckBoxStatus() {
  const HouseBuildingPrefs& saved = house::Saved();
  // The stay is looked at first. With 90 seconds saved, the pickup lies there for 90 more. When
  // neither clock is in use, as after the plot is bought in a new save, a pickup appears at once.
  if (saved.currentMaterialExistTime != kNotRunning) {
    StartRoutine(Stay());
  } else if (saved.currentWaitForApear == kNotRunning) {
    SpawnMaterial();
  } else {
    StartRoutine(WaitForNext());
  }
}

void HouseMaterialRewardManager::SpawnMaterial() {
  HouseBuildingPrefs& saved = house::Saved();
  saved.currentMaterialExistTime = timeToDespawnMat;
  saved.currentWaitForApear = kNotRunning;
  saved.currentMatTypeReward = GetRandomMaterial();
  // The old routines have to be stopped before the new one starts, or it would be stopped along
  // with them.
  StopRoutines();
  StartRoutine(Stay());
}

void HouseMaterialRewardManager::DespawnMat() {
  HouseBuildingPrefs& saved = house::Saved();
  // The length of the wait comes from the save, whereas the length of the stay is a field of this
  // component.
  saved.currentWaitForApear = saved.maxWaitforApear;
  saved.currentMaterialExistTime = kNotRunning;
  saved.currentMatTypeReward = HouseMaterialType::None;
  StopRoutines();
  StartRoutine(WaitForNext());
}

HouseMaterialType HouseMaterialRewardManager::GetRandomMaterial() {
  return Random::Pick(house::Config().materialsStat).matType;
}

void HouseMaterialRewardManager::ActiveTrigger(bool active) {
  for (const Ref<HouseMaterialReward>& spot : rewardMats) {
    spot->ActiveTrigger(active);
    // The kind is read from the save, so it must be stored there before Stay starts. During the
    // wait it is None.
    spot->LoadMaterial(house::Saved().currentMatTypeReward);
  }
}

Routine HouseMaterialRewardManager::Stay() {
  ActiveTrigger(true);
  while (house::Saved().currentMaterialExistTime > 0) {
    for (const Ref<HouseMaterialReward>& spot : rewardMats) {
      spot->ConvertFormatTime(house::Saved().currentMaterialExistTime);
    }
    co_await Seconds(1);
    // The loop goes on while an ad is awaited but takes nothing off, so the pickup cannot run out
    // in the meantime.
    if (!callReward) house::Saved().currentMaterialExistTime -= 1;
  }
  DespawnMat();
}

Routine HouseMaterialRewardManager::WaitForNext() {
  ActiveTrigger(false);
  while (house::Saved().currentWaitForApear > 0) {
    co_await Seconds(1);
    house::Saved().currentWaitForApear -= 1;
  }
  SpawnMaterial();
}

void HouseMaterialRewardManager::ClaimMaterial() {
  // A tap while its ad is on the way would grant the one pickup twice, and a tap with none shown
  // would grant a unit of no material.
  if (callReward || house::Saved().currentMatTypeReward == HouseMaterialType::None) return;
  // Set before the request, so that a callback that comes at once still leaves it cleared.
  callReward = true;
  const auto grant = [this] {
    callReward = false;
    Claim();
  };
  // Without a grant, the last callback clears the flag. The pickup's clock then runs on and it can
  // be tapped again.
  MaxAdsManager::Instance()->ClaimByTicketOrAd(*this, AdsPoint::claim_mystery_house_mat, grant,
                                               [this] { callReward = false; });
}

void HouseMaterialRewardManager::Claim() {
  const HouseMaterialType kind = house::Saved().currentMatTypeReward;
  // A grant that comes after the pickup has gone would add a unit of no material.
  if (kind == HouseMaterialType::None) return;
  HouseMaterialManager::AddMaterial(kind, 1);
  // Clears the saved kind and starts the wait, so a second grant for the same pickup would stop at
  // the check above.
  DespawnMat();
}

}  // namespace dunholt
