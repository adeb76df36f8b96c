// The on-screen controls that the hand-control states share: the hand button, its hold ring and
// the buttons around it.
#pragma once

#include <functional>

#include "engine/ui/sprite.h"
#include "framework/singleton.h"

namespace dunholt {

class Button;
class Image;
class Joystick;

// The ring that fills while the hand button is held on something that can be moved.
class CircleHoldUI : public Component {
 public:
  Ref<Image> image;

  // Locks walking and looking and fills the ring, which must be shown. Unlocking after a completed
  // hold is left to the callback.
  void OnTween(float currentAmount, float duration, std::function<void()> callback);
  // Drops the hold and unlocks.
  void OffTween();

 private:
  Routine Fill(float currentAmount, float duration, std::function<void()> callback);

  Tween filling_;
};

class BtnHand : public Component {
 public:
  Ref<SceneObject> handTutAnim;
  Ref<Image> btnHandImg;
  // At rest, and while the aim is on something that can be used.
  Sprite btnHandNormal;
  Sprite btnHandTut;

  void OnDownBtnHand();
  void OnUpBtnHand();
  void ShowHandTut(bool state, bool tutorial);

 private:
  void Shown() override;
  void Hidden() override;

  bool isDown_ = false;
};

// Sits above the states.
class ButtonsControl : public SceneSingleton<ButtonsControl> {
 public:
  Ref<Button> btnHand, btnDropBox, btnOpenBox, btnThrow, btnPutInBox, btnUpgShelf;
  Ref<CircleHoldUI> circleHoldUI;
  Ref<SceneObject> cursor;
  Ref<Joystick> joystick;
};

// Fills an image once, shortly after it first appears.
class FillImage : public Component {
 public:
  Ref<Image> maskImage;

 private:
  void Started() override;
};

}  // namespace dunholt
