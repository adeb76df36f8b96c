/*
 * Rebuilds the look of the house site from the saved progress. CheckBuilderState sets the plot,
 * board, worker, shop and scaffold, and then lets UpdateState turn the saved stage count into the
 * stages that stand. ChangeStage is the shorter path for when a build has ended. The cut scene
 * part plays the segment of the stage started last, and CompleteCutScene recomputes the site
 * afterwards. The save is the shared state, so it has to be changed before these methods are
 * called.
 */
#include "building/house/house_builder.h"

#include "building/house/house_progress.h"
#include "engine/core/log.h"
#include "engine/motion/timeline.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/events/game_event.h"
#include "framework/utils/time_left.h"
#include "minigames/fishing/fishing_container.h"
#include "player/tutorial/tutorial_pointers.h"
#include "shell/analytics/log_event.h"
#include "shell/save/data_manager.h"

namespace dunholt {

void HouseStage::ActiveStage() {
  for (const Ref<SceneObject>& part : listDeactiveState) part->On();
}

// A stage beyond the count goes entirely, and so does an outgrown one with deactiveAllStage.
// Otherwise the stage's object stays on and loses just its listed parts.
void HouseStage::DeactiveState(int currentStage) {
  if (deactiveAllStage || currentStage < id) return Off();
  for (const Ref<SceneObject>& part : listDeactiveState) part->Off();
}

std::string SiteCountdownText(TimeSpan remaining) {
  return TimeLeftText(TimeLeftFormat::HoursOrMinutes, remaining);
}

void HouseBuilder::CheckBuilderState() {
  const HouseBuildingPrefs& saved = house::Saved();
  if (house::IsEveryStageStarted()) LogEvent(event_analytics::building_house_complete);

  emptyGround->SetActive(!house::IsCleared());
  buyLandBoard->SetActive(!saved.buyLand);
  worker->SetActive(house::IsUnlocked() && saved.buyLand && !house::IsEveryStageStarted());
  shop->SetActive(house::IsUnlocked());
  ChangeConstruction(saved.hireWorkerClearGround && house::IsStageRunning());
  // The scaffold is set before this from IsStageRunning alone, so a build that has ended but has
  // not been shown yet gets no scaffold here.
  if (saved.hireWorkerClearGround) UpdateState();
  stage->SetActive(house::IsCleared());
  CheckCanEnterHouse();
}

void HouseBuilder::ChangeStage() {
  ChangeConstruction(false);
  UpdateState();
  CheckCanEnterHouse();
}

void HouseBuilder::UpdateState() {
  const HouseBuildingPrefs& saved = house::Saved();
  // currentStage goes up when a stage starts, so the newest one is held back while its timer runs
  // and until underConstruction is cleared. With currentStage 4 and stage 4 still running, 3
  // stages are shown.
  const bool lastIsUnseen = house::IsStageRunning() || saved.underConstruction;
  ShowStages(lastIsUnseen ? saved.currentStage - 1 : saved.currentStage);
}

void HouseBuilder::ShowStages(int built) {
  for (const Ref<HouseStage>& step : stages) {
    if (step->id <= built) step->On();
    // Take built = 5. A stage with id 3 and maxStageToShow 4 is switched on above and then loses
    // its listed parts. One with id 3 and maxStageToShow 5 stands whole, and one with id 6 is
    // hidden.
    if (step->maxStageToShow < built || step->id > built) {
      step->DeactiveState(built);
    } else {
      step->ActiveStage();
    }
  }
}

void HouseBuilder::CheckCanEnterHouse() {
  const bool locked = house::Saved().currentStage < house::Config().stageToEnterHouse;
  placeArea->SetActive(!locked);
  inHouseTrigger->SetActive(!locked);
  lockPlaceArea->SetActive(locked);
}

void HouseBuilder::UpdateCoundownTextAndProgress(TimeSpan timeRemain, float totalTime) {
  buildCoundownTxt->SetText(SiteCountdownText(timeRemain));
  // totalTime is in seconds and must not be zero. With a maximum of 1, 15 seconds left of 60 put
  // the bar at 0.75.
  progrerss->SetValue(progrerss->MaxValue() - timeRemain.TotalSeconds() / totalTime);
}

void HouseBuilder::CheckTutorialLine() {
  const int sentencesFishTutNumber = FishingContainer::Shipped().sentencesFishTutNumber;
  const bool hasFished = DataManager::Instance()->FishingPrefs().fishBite >= sentencesFishTutNumber;
  // Returning here leaves the guide line as it is, and does not hide it.
  if (!hasFished || !house::IsUnlocked()) return;
  const Ref<SceneObject> target = LessonTarget();
  TutorialLineManager::Instance()->CheckEnableLine(static_cast<bool>(target), target);
}

Ref<SceneObject> HouseBuilder::LessonTarget() const {
  const HouseBuildingPrefs& saved = house::Saved();
  // The lessons go in order: the shop is not considered until the plot is bought. An empty result
  // makes CheckTutorialLine hide the line.
  if (!saved.buyLand) return saved.showBuyLand ? nullptr : buyLandBoard;
  return saved.buyMatTut || saved.showShopMaterial ? nullptr : shop;
}

void HouseBuilder::SetActiveHouseViewCam(bool active) { houseViewCam->SetActive(active); }

void HouseBuilder::PlayCompleteHouseStepCutScene() {
  const int finished = house::Saved().currentStage;
  SetMuteTrack(finished < kFirstStageWithPillars);
  if (!houseCompleteDirector) return;
  // Stage 1 plays from startTime[0]. At least one stage must have been started and startTime needs
  // an entry for it, or at() throws.
  houseCompleteDirector->PlayFrom(startTime.at(finished - 1));
  houseCompleteDirector->speed = cutSceneSpeed;
}

void HouseBuilder::SetMuteTrack(bool mute) {
  if (!houseCompleteDirector) return Log::Error("The house has no cut scene");
  // The track is looked up once and then kept for later calls.
  if (!pillarTrack) pillarTrack = houseCompleteDirector->FindTrack(kPillarTrack);
  if (!pillarTrack) return Log::Error("The house's cut scene has no track {}", kPillarTrack);
  pillarTrack->muted = mute;
}

void HouseBuilder::PlayVfx() { completeVfx->Restart(); }

void HouseBuilder::CompleteCutScene() {
  houseCompleteDirector->Stop();
  // The site is brought up to date before the event is raised, so its listeners find the new
  // state.
  CheckBuilderState();
  GameEvent::CompleteCutSceneBuildingHouse.Raise();
}

// The index is a position in the list, which need not equal the stage's id.
Ref<SceneObject> HouseBuilder::GetStepModel(int stepIndex) const {
  if (stepIndex < 0 || stepIndex >= std::ssize(stages)) return {};
  return stages[stepIndex]->Object();
}

}  // namespace dunholt
