// Small behaviours for widgets: two-state looks, a spinner, pooled icons and the bases of rows and
// countdowns.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace dunholt {

class Image;

class SwapSprite : public Component {
 public:
  Ref<SceneObject> objOn;
  Ref<SceneObject> objOff;

  void ChangeSprite(bool isOn);
};

// A tick that a button beside it switches through OnClick.
class ToggleCustom : public Component {
 public:
  Ref<SceneObject> objTick;
  Event<> onChanged;

  // Sets the state without raising onChanged.
  void Init(bool on);
  bool IsOn() const { return isOn; }
  void SetIsOn(bool on);
  void OnClick() { SetIsOn(!isOn); }

 private:
  bool isOn = false;
};

// Returns its object to a pool when it is hidden.
class DespawnIcon : public Component {
 public:
  explicit DespawnIcon(std::string pool = "") : poolName(std::move(pool)) {}

  std::string poolName;

  void TryDespawn();

 private:
  void Shown() override { isDespawned = false; }
  void Hidden() override { TryDespawn(); }

  bool isDespawned = false;
};

// A spinner.
class Loading : public Component {
 public:
  // Degrees per frame.
  float speed = 10;

 private:
  void Frame() override;
};

// Shows whether a video is ready or still loading.
class LoadingAds : public Component {
 public:
  Ref<SceneObject> objVideo;
  Ref<SceneObject> objLoading;

 private:
  void Shown() override;
};

// A backdrop image that can be told to turn clear.
class Mask : public Component {
 private:
  void Created() override;
  void Shown() override;

  Ref<Image> img;
  Color defaultColor;
  Color hideColor;
};

// Base of a row that is reused in lists.
class BaseItem : public Component {
 public:
  virtual void SetDefault();
  virtual void LoadInfor() {}
};

// Base of a countdown in whole game seconds.
class TimeCoolDownBase : public Component {
 public:
  virtual void Run(int seconds, std::function<void()> completion);
  // The countdown goes on, but calls nobody.
  virtual void Cancel() { onComplete = nullptr; }
  int GetCurrentTime() const { return curTime; }

 protected:
  virtual void StartTime() {}
  virtual void StopTime() {}
  virtual void UpdateUI_Time() {}

 private:
  Routine CountDown();
  void Finish();

  int curTime = 0;
  RoutineHandle check;
  std::function<void()> onComplete;
};

}  // namespace dunholt
