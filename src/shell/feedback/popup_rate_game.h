// Asks for one to five stars, and thanks the player.
#pragma once

#include <vector>

#include "framework/popups/popup.h"

namespace dunholt {

class Button;

class PopupRateGame : public Popup<PopupRateGame> {
 public:
  // The lit look of each star.
  std::vector<Ref<SceneObject>> listStarButton;
  // For the player's remarks, which go nowhere.
  Ref<SceneObject> inputField;
  Ref<Button> submitBtn;

  void Init() override;
  void Hide() override;
  void Rate(int star);
  void Submit();

 private:
  int currentStarRate = 0;
};

class PopupThankyou : public Popup<PopupThankyou> {};

}  // namespace dunholt
