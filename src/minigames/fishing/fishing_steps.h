// The four steps of a cast, which are components beside the GroupFishing that runs them:
// Casting -> Waiting -> Reeling -> Result -> Casting. A fish that is missed or lost leads straight
// back to Casting. The pier can be left only there, so no step needs to call off its delayed calls.
#pragma once

#include <array>
#include <limits>

#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "minigames/fishing/tug.h"

namespace dunholt {

class Button;
class CastingState;
class Image;
class Slider;
class Text;
class Widget;
struct BaitStat;

DUNHOLT_ENUM(FishingStateType, Casting, Waiting, Reeling, Result);

class IFishingState : public Component {
 public:
  virtual void EnterState() = 0;
  virtual void UpdateState() {}
  virtual void ExitState() {}

 protected:
  void GoTo(FishingStateType next) const;
};

// Starts at Casting whenever it is shown.
class GroupFishing : public Component {
 public:
  Ref<IFishingState> currentState;

  void ChangeFishingState(FishingStateType newState);

 private:
  void Created() override;
  void Shown() override { RestartState(); }
  void Frame() override;
  void RestartState();

  std::array<Ref<IFishingState>, 4> states;
};

class BtnChooseBait : public Component {
 public:
  int id = 0;
  Ref<Image> baitIcon;
  Ref<Text> baitQuantity;
  Ref<SceneObject> infinityIcon;
  Ref<SceneObject> select;
  Ref<Button> btn;

  void LoadInfor(const BaitStat& stat);
  void SetBaitQuantity();
  void SetSelectState(int index) { select->SetActive(index == id); }
  void AddListener(CastingState& castingState);
};

// Opens the records; its dot tells of first catches.
class BtnFishingRecord : public Component {
 public:
  Ref<Button> btn;
  Ref<SceneObject> notiIcon;

  void CheckNotiState();
  void SetActiveNotiIcon(bool active) { notiIcon->SetActive(active); }

 private:
  void Created() override;
};

class CastingState : public IFishingState {
 public:
  std::vector<Ref<BtnChooseBait>> chooseBaitBtns;
  Ref<Button> throwBaitBtn;
  Ref<SceneObject> chooseBaitBtnGroup;
  Ref<Button> backBtn;
  Ref<BtnFishingRecord> btnFishingRecord;
  Ref<SceneObject> handTut;

  void EnterState() override;
  void ExitState() override { ShowControls(false); }
  void ChangeBait(int index);

 private:
  static constexpr int kNoBaitYet = -1;

  void Created() override;
  void ShowControls(bool shown);
  bool CheckCanThrowBait() const;
  void Throw();

  int currentBaitIndex = kNoBaitYet;
};

class WaitingState : public IFishingState {
 public:
  // The waiting text appears after this long, so no fish may bite sooner.
  static constexpr float kWaitTextDelay = 2.5f;

  Ref<SceneObject> waitFishBiteText;
  Ref<SceneObject> clickToFishingBite;
  Ref<Slider> clickToFishingBiteSlider;
  Ref<Button> btnFishBite;
  Ref<SceneObject> fishingFailed;
  Ref<SceneObject> handTut;
  float minRandomWait = 3.5f;
  float maxRandomWait = 7;
  float timeToClickFishBite = 2.5f;
  float timeToHideFailed = 1.6f;

  void EnterState() override;
  void UpdateState() override;
  void ExitState() override;

 private:
  static constexpr float kNoWait = std::numeric_limits<float>::infinity();

  void Created() override;
  void HideAll();

  float randomWaitSeconds = kNoWait;
  float timeCoundownClickFishBite = 0;
  float timeCoundownHideFailed = 0;
};

class ReelingState : public IFishingState {
 public:
  Ref<SceneObject> pullFish;
  Ref<SceneObject> btnPull;
  // The track, and on it the fish's marker and the catch zone.
  Ref<Widget> borderTrans;
  Ref<Image> hookIndicator;
  Ref<Widget> targetIndicator;
  Ref<Image> progressBar;
  // The fish while it is in the zone, and while it is not.
  Ref<SceneObject> fishIndicatorAnim;
  Ref<SceneObject> fishIconIntoProgressBar;
  Ref<SceneObject> leftTutArrow, rightTutArrow;
  Ref<SceneObject> pullTxt, warningTxt, holdText, failedText;
  float timeToHideFailed = 1.6f;
  Tug tug;

  void EnterState() override;
  void UpdateState() override;
  void ExitState() override;
  void OnPointDown() { tug.isPulling = true; }
  void OnPointUp() { tug.isPulling = false; }

 private:
  void Started() override;
  void ShowTug();
  void ShowFailure();

  // How far the marker travels from the middle of the track.
  float bgSize = 0;
  float timeCoundownHideFailed = 0;
  bool endPull = false;
};

class ResultState : public IFishingState {
 public:
  void EnterState() override;

 private:
  void CheckTut();
};

// Makes a widget that is placed by hand tremble.
class ShakeEffect : public Component {
 public:
  explicit ShakeEffect(float magnitude = 10) : shakeMagnitude(magnitude) {}

  float shakeMagnitude;

 private:
  void Created() override;
  void Shown() override;
  void Frame() override;

  Ref<Widget> rectTransform;
  Vec2 originalPosition{0, 0};
  RandomSource random;
};

}  // namespace dunholt
