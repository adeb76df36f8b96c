// The start-up event: a road of rewards, claimed one after another, that is open for a few days
// from its first showing.
#pragma once

#include "engine/core/clock.h"
#include "framework/popups/popup.h"

namespace dunholt {

class Button;
class Text;

class PopupStartup : public Popup<PopupStartup> {
 public:
  // Every so many rows, one is a pack.
  static constexpr int kRowsPerPack = 6;
  // StartupPrefs::currentProcess when every row has been claimed.
  static constexpr int kComplete = 25;

  Ref<Text> _timeToEnd;

  // Counts UTC calendar days, so it fails a little before the countdown runs out.
  static bool CheckShowButton();
  static TimeSpan RemainingTime();

  void Init() override;
  static void ButtonClose();
};

class BtnStartup : public Component {
 public:
  Ref<Button> btn;
  Ref<Text> timeRemain;
  Ref<SceneObject> noti;

 private:
  void Created() override;
  void Shown() override;
  void Tick();
  Routine CheckComplete();

  bool firstTime = true;
};

}  // namespace dunholt
