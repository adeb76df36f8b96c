// The button that clears away all litter and empty boxes, for one mcoin each.
#pragma once

#include "engine/scene/component.h"

namespace dunholt {

class Button;
class Text;

class ButtonClearGarbage : public Component {
 public:
  static constexpr const char* TEXT_TILE = "Empty Box:";

  Ref<Text> textButton;
  Ref<Text> textTitle;

  static bool isCanBuy();
  void UpdateDisplay();
  void ButtonBuyClearGarbageClick();
  void ClearAllGarbages();

 private:
  void Created() override;
  void Shown() override;
  void SoundBuy();

  Ref<Button> buyButton;
  // The price as it was shown; what is dropped later is cleared with the rest.
  int cashAmount = 0;
};

}  // namespace dunholt
