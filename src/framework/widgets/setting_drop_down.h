// A button that fans out a menu of smaller buttons.
#pragma once

#include <vector>

#include "framework/widgets/small_widgets.h"

namespace dunholt {

// Remembers where its object was when it was created.
class ObjAwakePosition : public Component {
 public:
  Vec3 awakePosition = kZero;
  Vec3 awakeLocalPosition = kZero;

 private:
  void Created() override;
};

// Opening or closing it stops every tween in the game, so it suits only a screen without others.
class SettingDropDown : public Component {
 public:
  float duration = 0.5f;
  Ref<SwapSprite> swapSpriteButtonSetting;
  std::vector<Ref<ObjAwakePosition>> objButtonChildrens;

  void ButtonSetting();

 private:
  void Shown() override;
  void UpdateMenu();

  bool isOn = false;
  bool acceptUpdate = false;
};

}  // namespace dunholt
