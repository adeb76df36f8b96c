// What happens when the store scene starts: the update check, the first screen, and on the very
// first run the choice of graphics settings.
#pragma once

#include <string_view>

#include "framework/popups/popup.h"

namespace dunholt {

class Button;
class FPSAverageCalculator;

class GamePlay final : public Component {
 public:
  // In the preferences once the frame-rate probe has been started. Until then the saved graphics
  // settings are not applied.
  static constexpr std::string_view kGraphicsChosenKey = "SetGraphics";

  // On an object of its own that is switched off.
  Ref<FPSAverageCalculator> fpsAverageCalculator;

  // Asks for an update when the operator demands it and names any other version than this one.
  static void ForceUpdate();
  // Stores and applies the settings that suit this average frame rate.
  void SetGraphics(float fps);

 private:
  void Started() override { StartRoutine(Begin()); }

  Routine Begin();
  static void ShowFirstPopup();
};

// Averages the frame rate over ten seconds of game time, reports it and switches itself off.
class FPSAverageCalculator final : public Component {
 public:
  static constexpr float interval = 10;

  Ref<GamePlay> gamePlay;
  float averageFPS = 0;

 private:
  void Frame() override;

  int frameCount = 0;
  float elapsedTime = 0;
};

// It cannot be closed: the way on is the game's store page.
class PopupForceUpdate : public Popup<PopupForceUpdate> {
 public:
  Ref<Button> btnUpdate;

  void UpdateGame();

 private:
  void AddListener() override;
};

}  // namespace dunholt
