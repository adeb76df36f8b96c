/*
 * Holds what the steps of fishing share: the rod, the catch and the float's place on the water.
 * Casting puts the water point at the rod's mark and remembers that spot, and the tug then moves
 * it to either side. Every frame the waves set its height again. Separately, UpdateFish combines
 * rod, bait and golden time into a rarity and a species, which it stores for others to read.
 */
#include "minigames/fishing/fishing_manager.h"

#include "engine/core/log.h"
#include "engine/motion/animator.h"
#include "engine/render/particles.h"
#include "minigames/fishing/catch_roll.h"
#include "minigames/fishing/fishing_rod.h"
#include "minigames/fishing/fishing_spot.h"
#include "minigames/fishing/fishing_steps.h"
#include "player/tutorial/tutorial_pointers.h"
#include "shell/config/config_gameplay.h"
#include "shell/save/data_manager.h"
#include "shell/save/pastime_prefs.h"
#include "shell/save/player_prefs.h"

namespace dunholt {
namespace {

void DebugProbabilities(const FishPercents& percents) {
  for (const FishType type : EnumValues<FishType>()) {
    Log::Info("{} {}%", EnumName(type), percents[type]);
  }
}

}  // namespace

FishingPrefs& SavedFishing() { return DataManager::Instance()->FishingPrefs(); }

void FishingManager::Started() {
  ActiveFishingArea(DataManager::Instance()->UserPrefs().level >=
                    ConfigExtension::GetConfigGameplay().levelShowFishingFeature);
  // The resting height, to which every wave is added.
  baseWaterPointHeigh = waterPoint->Position().y;
  ResetFishingRod();
}

void FishingManager::ActiveFishingArea(bool active) {
  barrierFishing->SetActive(!active);
  fishingShopRaycast->EnableBoxCol(active);
  // The guide line shows only while the pier is open and the lesson has not been shown.
  TutorialLineManager::Instance()->CheckEnableLine(active && !SavedFishing().showFishingTut,
                                                   fishingSpot);
}

void FishingManager::UpdateWaypointHeight() {
  Vec3 position = waterPoint->Position();
  // Counted from the resting height and not from the last frame's, so waves do not pile up: at
  // rest 2 and a wave of 0.3 give 2.3.
  position.y = baseWaterPointHeigh + waveCaculator->CalculateWaveHeight(position);
  waterPoint->SetPosition(position);
}

void FishingManager::SetFishingRod(FishingRod& fishingRod) {
  currentFishingRod = fishingRod;
  // Looked up once for each rod, so a change of rod has to go through here or the triggers would
  // still reach the old animator.
  fishingRodAnim = fishingRod.GetInChildren<Animator>();
}

void FishingManager::SetTriggerFishingRodAnim(std::string_view triggerName) {
  if (fishingRodAnim) fishingRodAnim->SetTrigger(triggerName);
}

void FishingManager::SetFloatFishingRodAnim(std::string_view floatName, float value) {
  if (fishingRodAnim) fishingRodAnim->SetFloat(floatName, value);
}

void FishingManager::ResetFishingRod() {
  // Started calls this too, when there may be no rod yet.
  if (currentFishingRod) currentFishingRod->ResetRope();
  SetEnableWaterVfx(false);
}

void FishingManager::SetEnableWaterVfx(bool enable) {
  for (const Ref<SceneObject>& effect : waterVfx) effect->SetActive(enable);
}

void FishingManager::SetWaterPoint() {
  // This moves the water point to the rod's mark, so it must come before the start position is
  // read.
  currentFishingRod->SetWaterPointFishingLine(*waterPoint);
  startPosition = waterPoint->Position();
  // Flips the up axis and drops its height, leaving a level direction of length 1: an up of (0.6,
  // 0.8, 0) gives (-1, 0, 0). The axis needs some level part for this to work.
  moveDirection = Normalized(waterPoint->Up() * Vec3(-1, 0, -1));
  currentFishingRod->Throw();
  SetEnableWaterVfx(true);
}

void FishingManager::MoveFish(float fishIndicatorPos) {
  // Measured from the cast position each time, so calls do not add up. With an offset of 2, a
  // position of -0.5 puts the float 1 unit against the move direction.
  waterPoint->SetPosition(startPosition + moveDirection * (fishMoveOffset * fishIndicatorPos));
}

void FishingManager::PlayCatchVfx() { catchVfx->Restart(); }

void FishingManager::ChangeFishingState(FishingStateType type) {
  groupFishing->ChangeFishingState(type);
}

void FishingManager::UpdateFish() {
  // Without a bait nothing is rolled, and the last rarity and species stay as they were.
  if (!currentBaitStat) return;
  const FishType type = GetCurrentFishBite();
  currentFishRarity = fishingContainer.fishRarityStat.fishRarity[type];
  // A fresh draw, separate from the one that chose the rarity, so the species does not depend on
  // how that one fell.
  fishIndex = FishOfDraw(fishingContainer.fishContainer, type, DrawPercent());
}

// Needs both a rod and a bait to be set. Each call rolls anew, so the answer has to be kept, as
// UpdateFish does.
FishType FishingManager::GetCurrentFishBite() const {
  const FishPercents percents =
      CatchPercents(currentFishingRod->fishProbabilities, currentBaitStat->fishBonuses,
                    goldenTime ? fishingContainer.goldenTimeBonusStat : FishPercents{});
  DebugProbabilities(percents);
  const float draw = DrawPercent();
  Log::Info("Random {}", draw);
  return RarityOfDraw(percents, draw);
}

}  // namespace dunholt
