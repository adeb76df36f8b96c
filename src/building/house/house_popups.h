// The dialogs of the house site: buying the plot, clearing it, starting a stage and hearing that
// one is done.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/clock.h"
#include "engine/ui/pointer.h"
#include "framework/popups/popup.h"

namespace dunholt {

class Button;
class Image;
class Slider;
class Text;
enum class PointType;
struct HouseMaterialRequire;
struct HouseStageStat;

class PopupUnlockGround : public Popup<PopupUnlockGround> {
 public:
  Ref<Text> landUnlockPrice;
  Ref<Text> lvUnlockParam;

  void Init() override;
  // Closing it once, bought or not, ends the guide line to the board.
  void Hide() override;
  void BuyLand();
  void ButtonClose() { Dismiss(); }
};

// However it goes, it hands the view back from the worker's camera.
class WorkerPopup : public BasePopup {
 public:
  void Hide() override;
};

// One mcoin for every 15 seconds that are begun.
int SkipPrice(double remainingSeconds);

// Shows how far a timed job has come, and sells the rest of its time.
class JobPopup : public WorkerPopup {
 public:
  Ref<Text> timeBuildRemainParam;
  Ref<Slider> timeBuildRemainSlider;
  Ref<Text> completePercent;
  Ref<SceneObject> speedUpBtn;
  // The player pays what this says.
  Ref<Text> mcoinRequire;

  void Hide() override;

 protected:
  void ShowProgress(bool running);
  // Follows one of the manager's countdowns, and calls `ended` when it has run out.
  void FollowJob(std::function<TimeSpan()> remaining, float totalSeconds,
                 std::function<void()> ended);
  bool PayForSkip(PointType point);

 private:
  Routine CountDown(std::function<TimeSpan()> remaining, float totalSeconds,
                    std::function<void()> ended);

  RoutineHandle countdown_;
};

class PopupHireWorkerClearGround : public Popup<PopupHireWorkerClearGround, JobPopup> {
 public:
  Ref<Text> hireToClearGroundValue;
  Ref<Text> cleaningParam;
  Ref<SceneObject> clearBtn;

  void Init() override;
  void ClearGround();
  void SpeedUp();
  void ButtonClose() { Dismiss(); }

 private:
  void CheckClearState();
};

// One material of a stage. Pooled as "Items UI/MaterialRequirementItem".
class MaterialRequirementItemUI : public Component, public PointerHandler {
 public:
  Ref<Image> matIcon;
  Ref<Text> matRequireValue;
  Color enoughColor;
  Color notEnoughColor;
  // Shown while the stage is being built, when the material is already spent.
  Ref<SceneObject> vTick;
  Ref<SceneObject> desView;
  Ref<Text> desText;
  Ref<Button> viewInfor;

  void LoadInfor(const HouseMaterialRequire& matRequireData);
  void ViewDes();

 private:
  void Started() override;
  void LateFrame() override;
  bool TakesPresses() const override { return false; }
  void PointerEntered(const Pointer&) override { enterButtonInfor = true; }
  void PointerExited(const Pointer&) override { enterButtonInfor = false; }

  bool enterButtonInfor = false;
};

// The stage that is being built, or else the next one.
class PopupHouseBuildStage : public Popup<PopupHouseBuildStage, JobPopup> {
 public:
  Ref<Text> buildStageName;
  Ref<Image> stagePicture;
  Ref<Text> buildTimeParam;
  Ref<Text> storeLvRequire;
  Ref<Text> rankPoint;
  Ref<SceneObject> requiredMatContent;
  Ref<SceneObject> buildBtn;
  Ref<SceneObject> notEnoughLv;
  Ref<Text> levelUnlockParam;

  void Init() override;
  void Build();
  void SpeedUp();
  void ButtonClose() { Dismiss(); }

 private:
  void LoadBuildStageInfor();
  void LoadMatRequire(const HouseStageStat& stat);
  void CheckBuildState();
  void CloseOnNextStage();

  std::vector<Ref<MaterialRequirementItemUI>> materialItems;
  const HouseStageStat* currentStageStat = nullptr;
};

// Each of its three buttons acknowledges the finished stage.
class PopupCompleteHouseStage : public Popup<PopupCompleteHouseStage, WorkerPopup> {
 public:
  Ref<Text> stageParam;
  Ref<Image> stagePicture;

  void Init() override;
  // Watches it go up; a player whose hands are busy gets Skip instead.
  void View();
  // It stands at once.
  void Skip();
  // It stands when the site is next recomputed.
  void ButtonClose();

 private:
  void LoadStageName();
};

// Nothing opens it.
class PopupBuildTime : public Popup<PopupBuildTime> {
 public:
  void ButtonClose() { Dismiss(); }
};

}  // namespace dunholt
