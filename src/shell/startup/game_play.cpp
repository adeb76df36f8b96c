#include "shell/startup/game_play.h"

#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls.h"
#include "player/hud/popup_game_play.h"
#include "player/menu/language.h"
#include "player/menu/popup_story.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"
#include "shell/startup/remote_config_manager.h"

namespace dunholt {
namespace {

constexpr std::string_view kPropertiesSetKey = "SetProperty";
constexpr float kSecondsBeforeProbe = 10;
constexpr int kProbeFrameCap = 90;
constexpr float kLeastFpsForMedium = 70;

}  // namespace

Routine GamePlay::Begin() {
  ForceUpdate();
  // Opened before the boot repairs the tutorial's flags, the first screen would set up its lesson
  // from the inconsistent flags of a save closed mid-lesson.
  co_await Until([] { return GameManager::Instance()->HasBooted(); });
  ShowFirstPopup();
  if (!Preferences().Has(kPropertiesSetKey)) {
    Preferences().SetInt(kPropertiesSetKey, 0);
    DataManager::Instance()->SetProperty();
  }
  if (Preferences().Has(kGraphicsChosenKey)) co_return;

  // Unbridled, so that the probe finds what the device can do.
  Screen::SetFrameCap(kProbeFrameCap);
  Screen::SetVerticalSync(false);
  Renderer::SetQuality(RenderQuality::Low);
  co_await Seconds(kSecondsBeforeProbe);
  if (Preferences().Has(kGraphicsChosenKey)) co_return;
  Preferences().SetInt(kGraphicsChosenKey, 1);
  fpsAverageCalculator->On();
}

void GamePlay::ForceUpdate() {
  const RemoteConfigManager& remote = *RemoteConfigManager::Instance();
  if (remote.show_force_update && remote.version != Application::kVersion) PopupForceUpdate::Show();
}

void GamePlay::ShowFirstPopup() {
  const TutorialPrefs& tutorial = DataManager::Instance()->TutorialPrefs();
  if (tutorial.showStory) {
    PopupGamePlay::Show();
  } else if (tutorial.chooseLanguageSetting) {
    PopupStory::Show();
  } else {
    PopupLanguage::Show();
  }
}

void GamePlay::SetGraphics(float fps) {
  const GraphicType type = fps >= kLeastFpsForMedium ? GraphicType::Medium : GraphicType::Low;
  GameManager::Instance()->LoadDataSetting(true, type, FPSType::Sixty);
}

void FPSAverageCalculator::Frame() {
  // Frames in which game time stands still, as under an ad, would flatter the device.
  if (Time::Delta() <= 0) return;
  ++frameCount;
  elapsedTime += Time::Delta();
  if (elapsedTime < interval) return;
  averageFPS = std::exchange(frameCount, 0) / std::exchange(elapsedTime, 0);
  gamePlay->SetGraphics(averageFPS);
  Off();
}

void PopupForceUpdate::AddListener() {
  btnUpdate->onClick.Subscribe(*this, &PopupForceUpdate::UpdateGame);
}

void PopupForceUpdate::UpdateGame() { Application::OpenStorePage(); }

}  // namespace dunholt
