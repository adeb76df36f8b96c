/*
 * Carries a paid dance from the dialog to the street: once a coin, ticket or ad payment succeeds,
 * BotDancing gives every dancer the same clip and swaps the background music for the dance music.
 * The dancers call EndMusic when their clips end, which swaps it back. Apart from this, the
 * speaker's own source follows the music setting each frame.
 */
#include "staff/ambience/speaker.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/ui/controls.h"
#include "framework/audio/audio_manager.h"
#include "monetisation/ads/max_ads_manager.h"
#include "player/hud/notices.h"
#include "shell/currency/currency_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "staff/ambience/bot.h"

namespace dunholt {

void Speaker::Frame() { musicSource->volume = DataManager::Instance()->SettingPrefs().music; }

void MusicDance::Created() { botsDance = GetAllInChildren<Bot>(); }

void MusicDance::BotDancing() {
  // Starts from -1, so two clips play as 0, 1, 0; the list must hold at least one.
  currentIndex = (currentIndex + 1) % std::ssize(danceClips);
  for (const Ref<Bot>& dancer : botsDance) dancer->PlayAnimation(danceClips[currentIndex]);

  MusicManager& music = *MusicManager::Instance();
  music.StopMusicBg();
  music.audioSource_Dance->volume = 1;
  music.audioSource_Dance->Play();
  // The speaker loops the same tune: left where it was, the two would play it out of step, an
  // echo.
  if (const Ref<Speaker> speaker = Get<Speaker>()) speaker->musicSource->Play();
}

// Called by each dancer as its clip ends, so one dance can bring several calls.
void MusicDance::EndMusic() {
  MusicManager& music = *MusicManager::Instance();
  music.PlayMusicBg();
  music.audioSource_Dance->volume = 0;
}

void MusicDance::Frame() {
  if (!isPlayMusic) return;
  const float distance = glm::distance(targetPlayer->Position(), Object().Position());
  if (distance > maxDistance) return;
  // Fades in a straight line: with a range of 10 and a top volume of 1, a distance of 4 gives 0.6
  // and 10 gives 0.
  MusicManager::Instance()->audioSource_Dance->volume = (1 - distance / maxDistance) * maxVolume;
}

void PopupHireSpeaker::Show(MusicDance& musicDance) {
  Prepare().musicDance_1 = musicDance;
  Popup::Show();
}

void PopupHireSpeaker::DancerByDollar() {
  CurrencyManager& wallet = *CurrencyManager::Instance();
  // A refused payment ends here, with nothing reported and the dialog still open.
  if (!wallet.SpendMcoin(kPrice, true)) return;
  wallet.SendEventMcoinOut(kPrice, PointType::watch_dance);
  Dance();
}

void PopupHireSpeaker::DancerByReward() {
  if (CurrencyManager::Instance()->SpendTicket(1)) return Dance();

  MaxAdsManager& ads = *MaxAdsManager::Instance();
  ads.AdsPoints = AdsPoint::watchcing_dancing;
  // Locked while the ad is pending, so a second press cannot ask for another; both callbacks
  // unlock it.
  freeButton->SetInteractable(false);
  const auto watched = [this] {
    freeButton->SetInteractable(true);
    Dance();
  };
  ads.ShowReward(*this, watched, [this] {
    Log::Info("ad_reward_skipped");
    PopupNotification::Show(NotiScript::rewardFail);
    freeButton->SetInteractable(true);
  });
}

void PopupHireSpeaker::Dance() {
  musicDance_1->BotDancing();
  Dismiss();
}

}  // namespace dunholt
