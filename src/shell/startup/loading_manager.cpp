/*
 * Loads scenes behind a progress overlay and may show an ad when the first Gameplay load is done.
 * LoadScene starts the load and passes it to a routine that polls it frame by frame, feeds the bar
 * and hides the overlay after a short wait. The handle of that routine is also what IsLoading
 * reads.
 */
#include "shell/startup/loading_manager.h"

#include "engine/core/strings.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "monetisation/ads/ads_admob_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/startup/remote_config_manager.h"

namespace dunholt {
namespace {

constexpr float kLeastShownProgress = 0.2f;
// The new scene settles behind the overlay for this long.
constexpr float kLingerSeconds = 1;

}  // namespace

void LoadingManager::Started() {
  if (Scenes::CurrentName() == EnumName(SceneGame::Loading)) LoadSceneGame(SceneGame::Gameplay);
}

void LoadingManager::LoadScene(std::string sceneId) {
  // Comes before the old routine is stopped: if an unknown name throws here, the overlay of a load
  // under way still runs to its end.
  std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(sceneId);
  loading.Stop();
  loading = StartRoutine(LoadSceneAsync(std::move(load), sceneId == EnumName(SceneGame::Gameplay)));
}

Routine LoadingManager::LoadSceneAsync(std::shared_ptr<SceneLoad> load, bool isGameplay) {
  if (LoadingPoup) LoadingPoup->On();
  while (!load->isDone) {
    ShowProgress(Clamp01(load->progress / SceneLoad::kReady));
    co_await NextFrame();
  }
  // The flag is exchanged only for Gameplay, so loading another scene first does not use up the
  // ad.
  if (isGameplay && std::exchange(firstLoad, false)) ShowStartUpAd();
  co_await Seconds(kLingerSeconds);
  if (LoadingPoup) LoadingPoup->Off();
}

void LoadingManager::ShowProgress(float progress) {
  // Up to 0.2 the bar and label keep what they showed before; 0.5 shows as "50%".
  if (!LoadingPoup || progress <= kLeastShownProgress) return;
  loadingBar->SetValue(progress);
  loadingProcessText->SetText(FixedText(progress * 100, 0) + "%");
}

void LoadingManager::ShowStartUpAd() {
  const RemoteConfigManager& remote = *RemoteConfigManager::Instance();
  if (!remote.show_ads_when_start_game) return;
  if (DataManager::Instance()->DayPrefs().day < remote.start_day_show_open_ads) return;
  AdsAdmobManager& ads = *AdsAdmobManager::Instance();
  remote.show_inter_no_video_start_game ? ads.ShowInterstitialNoVideoAd()
                                        : ads.ShowAppOpenAd(false);
}

}  // namespace dunholt
