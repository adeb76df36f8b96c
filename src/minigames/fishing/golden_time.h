// The daily window in which rare fish bite more often. The HUD schedules it; its button counts down
// to both ends of the window and switches the bonus on and off.
#pragma once

#include "engine/core/clock.h"
#include "framework/popups/popup.h"

namespace dunholt {

class Button;
class Text;

// "01h05", without whole days, and in the last hour "59:30".
std::string ConvertTime(TimeSpan timeRemaining);

class BtnGoldenTimeFishing : public Component {
 public:
  Ref<Button> btn;
  // The looks before the window and during it, each with its countdown.
  Ref<SceneObject> start, end;
  Ref<Text> timeStartRemain, timeEndRemain;

  void StartCoundownEventStart();
  void StartCoundownEventEnd();

 private:
  void Started() override;
  void Hidden() override;
  void ShowFace(bool isGolden);

  RoutineHandle startCountdown;
  RoutineHandle endCountdown;
};

class PopupShowFishingEventInfor : public Popup<PopupShowFishingEventInfor> {
 public:
  // Terms with the parameter NUMBER.
  Ref<Text> epicBonusParam, legendaryBonusParam, mythicalBonusParam;

  void Init() override;
};

}  // namespace dunholt
