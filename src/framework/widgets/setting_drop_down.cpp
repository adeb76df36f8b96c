/*
 * Unfolds buttons from the main button to the places they had on creation, and folds them back.
 * Shown resets the menu to closed without animation; after that, ButtonSetting flips it.
 */
#include "framework/widgets/setting_drop_down.h"

namespace dunholt {

void ObjAwakePosition::Created() {
  awakePosition = Object().Position();
  awakeLocalPosition = Object().LocalPosition();
}

void SettingDropDown::Shown() {
  isOn = false;
  acceptUpdate = false;
  UpdateMenu();
  acceptUpdate = true;
}

void SettingDropDown::ButtonSetting() {
  isOn = !isOn;
  UpdateMenu();
}

void SettingDropDown::UpdateMenu() {
  swapSpriteButtonSetting->ChangeSprite(isOn);
  // A closing tween left running would switch off its button after the menu was opened again.
  tween::KillAll();
  const Vec3 folded = swapSpriteButtonSetting->Object().LocalPosition();
  for (const Ref<ObjAwakePosition>& button : objButtonChildrens) {
    SceneObject& object = button->Object();
    if (isOn) {
      object.On();
      object.SetLocalPosition(folded);
      tween::MoveLocal(object, button->awakeLocalPosition, duration).Unscaled();
    } else if (acceptUpdate) {
      tween::MoveLocal(object, folded, duration).Unscaled().OnComplete(object, [&object] {
        object.Off();
      });
    } else {
      object.Off();
    }
  }
}

}  // namespace dunholt
