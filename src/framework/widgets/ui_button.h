// The button of the game's screens: it gives a little under the finger.
#pragma once

#include "engine/ui/controls.h"

namespace dunholt {

class UIButton : public Button {
 public:
  bool isScale = true;
  float duration = 0.1f;
  // Raised at every press, also when the button is not interactable.
  Event<> onButtonDown;

 protected:
  void Created() override;
  void PointerPressed(const Pointer& pointer) override;
  void PointerReleased(const Pointer& pointer) override;

 private:
  void ScaleTo(Vec3 scale);

  Vec3 vec3Default = kOne;
  Vec3 vec3Scale = kOne;
  Tween scaling;
};

}  // namespace dunholt
