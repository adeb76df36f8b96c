// Pays a member the daily reward of every reward day since the last claim.
#pragma once

#include "framework/popups/popup.h"

namespace dunholt {

class Button;
class Text;

class PopupRewardMembership : public Popup<PopupRewardMembership> {
 public:
  Ref<Button> claimBtn;
  Ref<SceneObject> cashIcon;
  Ref<SceneObject> ticketIcon;
  Ref<SceneObject> mcoinIcon;
  Ref<Text> cashParam;
  Ref<Text> ticketParam;
  Ref<Text> mcoinParam;
  Ref<Text> boxParam;

  static void Show(int day);

  void Init() override;
  void Claim();
  // Unclaimed days are offered again at the next start.
  void ButtonClose() { Dismiss(); }

 private:
  int totalDay_ = 0;
  float cashReward_ = 0;
  float ticketReward_ = 0;
  float mcoinReward_ = 0;
  int boxReward_ = 0;
};

}  // namespace dunholt
