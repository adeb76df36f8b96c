/*
 * Shows the saved settings in the controls and writes each change back at once. Created connects
 * the controls, and Init loads the saved values into them. Volumes and sensitivity are also
 * announced as game events, while graphics quality and frame rate go through Apply straight to the
 * renderer and the screen. Repeated taps on one button can open the test panel, which changes the
 * player's level.
 */
#include "player/menu/popup_setting.h"

#include "engine/core/strings.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "framework/events/game_event.h"
#include "monetisation/ads/max_ads_manager.h"
#include "player/hud/popup_game_play.h"
#include "player/menu/language.h"
#include "player/player_value_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/startup/loading_manager.h"
#include "shell/startup/remote_config_manager.h"

namespace dunholt {
namespace {

constexpr int kTapsToUnlock = 10;

SettingPrefs& Settings() { return DataManager::Instance()->SettingPrefs(); }

void Apply(const Toggle& toggle, GraphicType quality) {
  // A toggle reports being switched off as well. Without this check, the choice that the player
  // has just left could be saved over the new one.
  if (!toggle.IsOn()) return;
  // The cast carries the number over as it is, so GraphicType and RenderQuality must keep matching
  // values.
  Renderer::SetQuality(static_cast<RenderQuality>(quality));
  Settings().graphicType = quality;
}

void Apply(const Toggle& toggle, FPSType rate) {
  if (!toggle.IsOn()) return;
  // The enum's number is itself the cap, so a new FPSType needs its frame rate as its value.
  Screen::SetFrameCap(static_cast<int>(rate));
  Settings().fPSType = rate;
}

void BindTo(Toggle& toggle, PopupSetting& popup, void (PopupSetting::*setter)()) {
  // The reported state is dropped because Apply asks the toggle itself. That lets the same setters
  // be called without an event.
  toggle.onValueChanged.Subscribe(popup, [&popup, setter](bool) { (popup.*setter)(); });
}

}  // namespace

void PopupSetting::Created() {
  BasePopup::Created();
  BindTo(*lowGraphic, *this, &PopupSetting::SetLowQuality);
  BindTo(*mediumGraphic, *this, &PopupSetting::SetMediumQuality);
  BindTo(*highGraphic, *this, &PopupSetting::SetHighQuality);
  BindTo(*thirtyFPS, *this, &PopupSetting::SetFPS30);
  BindTo(*sixtyFPS, *this, &PopupSetting::SetFPS60);
  BindTo(*maxFPS, *this, &PopupSetting::SetFPSMax);

  // Set before the subscription below, so that a value which the new range forces on the slider is
  // not saved as the player's choice.
  sensiSlider->SetRange(minValue, maxValue);
  music->onValueChanged.Subscribe(*this, ChangeMusic);
  sound->onValueChanged.Subscribe(*this, ChangeSound);
  sensiSlider->onValueChanged.Subscribe(*this, ChangeSensitivity);

  btnTest->onClick.Subscribe(*this, &PopupSetting::CountTestTap);
  enterLv->onClick.Subscribe(*this, &PopupSetting::EnterLevel);
  btnNextLV->onClick.Subscribe(*this, [] { PopupGamePlay::Instance()->UptoLevel(); });
  textVersion->SetText(Application::kVersion);
}

void PopupSetting::Shown() {
  BasePopup::Shown();
  // Read again on each show, so a panel that was unlocked earlier in the run is there without more
  // taps.
  grTest->SetActive(PlayerValueManager::Instance()->isTest);
}

void PopupSetting::Init() {
  BasePopup::Init();
  // With a notification, loading the values would run the Change methods and announce changes that
  // nobody made.
  music->SetValueWithoutNotify(Settings().music);
  sound->SetValueWithoutNotify(Settings().sound);
  sensiSlider->SetValueWithoutNotify(Settings().sensivity);
  UpdateGraphicToogleState();
  UpdateFPSToogleState();
  MaxAdsManager::Instance()->LoadInterstitialBeforeShow();
}

// An already chosen toggle gives no change to hear, so its setter is run again by hand.
void PopupSetting::UpdateGraphicToogleState() {
  switch (Settings().graphicType) {
    case GraphicType::Low:
      // The toggle has to be on before its setter runs, since Apply ignores one that is off. If
      // this line does cause a change, the setter runs twice with the same result.
      lowGraphic->SetIsOn(true);
      return SetLowQuality();
    case GraphicType::Medium:
      mediumGraphic->SetIsOn(true);
      return SetMediumQuality();
    case GraphicType::High:
      highGraphic->SetIsOn(true);
      return SetHighQuality();
  }
}

void PopupSetting::UpdateFPSToogleState() {
  switch (Settings().fPSType) {
    case FPSType::Thirty:
      thirtyFPS->SetIsOn(true);
      return SetFPS30();
    case FPSType::Sixty:
      sixtyFPS->SetIsOn(true);
      return SetFPS60();
    case FPSType::Ninety:
      // The highest choice is saved as Ninety, and that value brings this toggle back.
      maxFPS->SetIsOn(true);
      return SetFPSMax();
  }
}

void PopupSetting::SetLowQuality() { Apply(*lowGraphic, GraphicType::Low); }
void PopupSetting::SetMediumQuality() { Apply(*mediumGraphic, GraphicType::Medium); }
void PopupSetting::SetHighQuality() { Apply(*highGraphic, GraphicType::High); }
void PopupSetting::SetFPS30() { Apply(*thirtyFPS, FPSType::Thirty); }
void PopupSetting::SetFPS60() { Apply(*sixtyFPS, FPSType::Sixty); }
void PopupSetting::SetFPSMax() { Apply(*maxFPS, FPSType::Ninety); }

void PopupSetting::ChangeMusic(float value) {
  // Saved before the event, so a listener that reads the settings finds the new value.
  Settings().music = value;
  GameEvent::ChangeMusic.Raise(value);
}

void PopupSetting::ChangeSound(float value) {
  Settings().sound = value;
  GameEvent::ChangeSound.Raise(value);
}

void PopupSetting::ChangeSensitivity(float value) {
  Settings().sensivity = value;
  GameEvent::ChangeSensitivity.Raise(value);
}

void PopupSetting::OnChangeFPS(int targetFps) { Preferences().SetInt("FPS_target", targetFps); }

void PopupSetting::OpenPopupLanguage() { PopupLanguage::Show(); }

void PopupSetting::ButtonClose() {
  Dismiss();
  MaxAdsManager::Instance()->RequestInter();
}

void PopupSetting::CountTestTap() {
  if (cnt >= kTapsToUnlock) return;
  // The ninth tap makes cnt 9 and returns; the tenth makes it 10 and is the only one that asks
  // trick_test. After that the check above ends each tap.
  if (++cnt < kTapsToUnlock || !RemoteConfigManager::Instance()->trick_test) return;
  grTest->On();
  PlayerValueManager::Instance()->isTest = true;
  GameEvent::IsTest.Raise();
}

void PopupSetting::EnterLevel() {
  const std::optional<int> level = ParseInt(inputEnterLevel->GetText());
  // Input that gives no number leaves both the save and the scene as they are.
  if (!level) return;
  // Written before the load, so that the new scene finds this level.
  DataManager::Instance()->UserPrefs().level = *level;
  LoadingManager::Instance()->LoadSceneGame(SceneGame::Gameplay);
}

}  // namespace dunholt
