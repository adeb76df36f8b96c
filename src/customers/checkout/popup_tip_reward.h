// Emptying the tip jar, once a day: the dialog, and the amount on the HUD's button.
#pragma once

#include <vector>

#include "framework/popups/popup.h"

namespace dunholt {

class Button;
class Slider;
class Text;

class BtnTip : public Component {
 public:
  // Shown when the jar is full.
  Ref<SceneObject> notiTipReward;
  Ref<Text> tipText;

 private:
  void Shown() override;
  void UpdateTipValue(float value);
};

class PopupTipReward : public Popup<PopupTipReward> {
 public:
  Ref<Text> currentTip;
  Ref<Slider> currentProcess;
  // Pictures of the jar, emptiest first.
  std::vector<Ref<SceneObject>> tipBox;
  // The claimed cash flies from here.
  Ref<SceneObject> cashIconTip;
  // One of these two is shown.
  Ref<SceneObject> ticketReward;
  Ref<SceneObject> adsReward;
  Ref<Button> freeReward;

  void Init() override;
  void FreeReward();
  void UseTicketReward();
  void ButtonClose();

 private:
  void UpdateTipProcess();
  void ShowOption();
  void Claim();
};

}  // namespace dunholt
