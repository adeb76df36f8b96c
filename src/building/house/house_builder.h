// The house site: shows the plot, the scaffold and the stages as the save says, and plays the cut
// scene in which a finished stage goes up.
#pragma once

#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/scene/component.h"

namespace dunholt {

class ParticleEmitter;
class Slider;
class Text;
class Timeline;
class TimelineTrack;
class VirtualCamera;

// What one stage adds to the site. Number 0 is the cleared plot.
class HouseStage : public Component {
 public:
  int id = 0;
  // It stands whole up to this stage. After that it goes, or only its listed parts do.
  int maxStageToShow = 0;
  bool deactiveAllStage = false;
  std::vector<Ref<SceneObject>> listDeactiveState;

  void ActiveStage();
  void DeactiveState(int currentStage);
};

// "01h05" (hours of the day, minutes) from an hour up, and "59:59" below.
std::string SiteCountdownText(TimeSpan remaining);

class HouseBuilder : public Component {
 public:
  static constexpr char kPillarTrack[] = "Pillar Animation 2";
  static constexpr int kFirstStageWithPillars = 7;

  Ref<SceneObject> emptyGround;
  Ref<SceneObject> buyLandBoard;
  Ref<SceneObject> worker;
  Ref<SceneObject> shop;
  // The scaffold, with the countdown above it.
  Ref<SceneObject> construction;
  Ref<Text> buildCoundownTxt;
  Ref<Slider> progrerss;
  // The parent of the stages.
  Ref<SceneObject> stage;
  std::vector<Ref<HouseStage>> stages;
  // The rooms and the volume of the whole interior; the fence stands until they open.
  Ref<SceneObject> placeArea;
  Ref<SceneObject> inHouseTrigger;
  Ref<SceneObject> lockPlaceArea;

  // Recomputes all that the site shows.
  void CheckBuilderState();
  // Takes the scaffold down and shows what has been built.
  void ChangeStage();
  void UpdateState();
  // The site as it is when that many stages are built.
  void ShowStages(int built);
  void CheckCanEnterHouse();
  void BuildNextStage() { ChangeConstruction(true); }
  void ChangeConstruction(bool active) { construction->SetActive(active); }
  void UpdateCoundownTextAndProgress(TimeSpan timeRemain, float totalTime);
  // Points the guide line at the next step of the house lessons, or hides it.
  void CheckTutorialLine();

  // The house view.

  Ref<VirtualCamera> houseViewCam;
  Ref<Timeline> houseCompleteDirector;
  // Where each stage's segment of the cut scene begins.
  std::vector<float> startTime;
  float cutSceneSpeed = 1;
  Ref<ParticleEmitter> completeVfx;

  void SetActiveHouseViewCam(bool active);
  // Of the stage that was started last.
  void PlayCompleteHouseStepCutScene();
  void SetMuteTrack(bool mute);
  // The cut scene calls these two.
  void PlayVfx();
  void CompleteCutScene();
  // Empty for an index that no stage has.
  Ref<SceneObject> GetStepModel(int stepIndex) const;

 private:
  Ref<SceneObject> LessonTarget() const;

  Ref<TimelineTrack> pillarTrack;
};

}  // namespace dunholt
