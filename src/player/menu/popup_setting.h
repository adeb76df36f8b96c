// The settings: volumes, look sensitivity, graphics, frame rate and language, and a hidden panel
// for testers. Each change takes effect at once.
#pragma once

#include "framework/popups/popup.h"

namespace dunholt {

class Button;
class Slider;
class Text;
class TextInput;
class Toggle;

class PopupSetting : public Popup<PopupSetting> {
 public:
  Ref<Slider> music, sound, sensiSlider;
  // The range of the sensitivity.
  float minValue = 6;
  float maxValue = 15;
  Ref<Toggle> thirtyFPS, sixtyFPS, maxFPS;
  Ref<Toggle> lowGraphic, mediumGraphic, highGraphic;
  Ref<Text> textVersion;

  // Tapped often enough, it unlocks the test panel, where the operator allows that.
  Ref<Button> btnTest;
  Ref<SceneObject> grTest;
  Ref<TextInput> inputEnterLevel;
  Ref<Button> enterLv, btnNextLV;

  void Init() override;
  static void OpenPopupLanguage();
  static void ButtonClose();

  // Each acts only while its own toggle is on.
  void SetLowQuality();
  void SetMediumQuality();
  void SetHighQuality();
  void SetFPS30();
  void SetFPS60();
  void SetFPSMax();

  static void ChangeMusic(float value);
  static void ChangeSound(float value);
  static void ChangeSensitivity(float value);
  // Only keeps the number in the preferences.
  static void OnChangeFPS(int targetFps);

 private:
  void Created() override;
  void Shown() override;
  void UpdateGraphicToogleState();
  void UpdateFPSToogleState();
  void CountTestTap();
  void EnterLevel();

  int cnt = 0;
};

}  // namespace dunholt
