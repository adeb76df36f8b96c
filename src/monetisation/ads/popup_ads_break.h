// The notice that counts down to an automatic interstitial. Play goes on underneath it.
#pragma once

#include "framework/popups/popup.h"

namespace dunholt {

class Text;
class Widget;

class PopupAdsBreak : public Popup<PopupAdsBreak> {
 public:
  Ref<Text> txtContent;
  Ref<Text> txtTimeCountDown;
  Ref<Widget> bgNoti;
  float timeDelay = 2.5f;
  // How far it rises as it fades.
  float yMovePos = 10;

  // Counts down the whole seconds of the delay, then requests an interstitial. Hiding it before
  // that requests nothing.
  static void Show(float timeDelay);
  void SetTimeDelay(float seconds);
  void ButtonOk() { Dismiss(); }

  void Init() override;

 private:
  void CanLookCamera(int) override {}

  Routine CountDown();

  Ref<CanvasGroup> _canvasGroup;
  Vec2 originPos{0, 0};
};

}  // namespace dunholt
