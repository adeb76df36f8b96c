/*
 * Plays a scene's sound effects by key and crosses from one music track to the next. At creation
 * the effects list is indexed and the clips are prepared; at the start the saved sound level is
 * applied, and later changes arrive through game events. Music goes through a single source, so a
 * new track has to wait until the old one has faded out.
 */
#include "framework/audio/audio_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/audio/sound_list.h"
#include "framework/events/game_event.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"

namespace dunholt {
namespace {

constexpr float kMusicFadeSeconds = 0.5f;

Tween FadeMusic(AudioSource& source, float to) {
  return tween::FadeVolume(source, to, kMusicFadeSeconds).Eased(Ease::InOutSine);
}

}  // namespace

Tween tween::FadeVolume(AudioSource& source, float to, float duration) {
  return Property(
      source, [&source] { return source.volume; },
      [&source](float volume) { source.volume = volume; }, to, duration);
}

void AudioManager::Created() {
  SingletonNormal::Created();
  if (IsDuplicate()) return;
  // The keys are views into the list's own strings, so its entries must stay where they are. Of
  // two entries with the same key the first is kept and the second only logged.
  for (const SoundPice& pice : soundList.pices) {
    if (!clipDic.emplace(pice.keyName, &pice).second) {
      Log::Error("Sound same key name! : {}", pice.keyName);
    }
    Audio::Prepare(pice.clip);
    for (const AudioClip& clip : pice.randomClips) Audio::Prepare(clip);
  }
  Audio::Prepare(SparySource->clip);
  Audio::Prepare(security->clip);
  GameEvent::ChangeSound.Subscribe(*this, &AudioManager::ChangeSfxVolume);
}

// The event reports changes only, so the saved level is applied once here.
void AudioManager::Started() { ChangeSfxVolume(DataManager::Instance()->SettingPrefs().sound); }

void AudioManager::PlayOneShot(std::string_view soundName) {
  const auto found = clipDic.find(soundName);
  if (found == clipDic.end()) Fail("Sound not found: {}", soundName);
  sfxSource->PlayOneShot(found->second->GetPlayClip(), found->second->GetVolume());
}

void AudioManager::ChangeSfxVolume(float volume) {
  sfxSource->volume = volume;
  security->volume = volume;
}

void AudioManager::PlaySpray() {
  SparySource->loop = true;
  SparySource->Play();
}

void AudioManager::StopSound() {
  if (!SparySource->IsPlaying()) return;
  SparySource->Stop();
  SparySource->loop = false;
}

void AudioManager::PlaySecurityGate(bool isPlaying) {
  security->loop = true;
  if (isPlaying) {
    security->Play();
  } else {
    security->Stop();
  }
}

void MusicManager::Created() {
  SceneSingleton::Created();
  musicSetting = GameEvent::ChangeMusic.Subscribe(*this, &MusicManager::MusicSettingsChange);
}

void MusicManager::Started() {
  Play(Random::Pick(bgMusics));
  audioSource_Dance->Play();
}

void MusicManager::Play(AudioClip audioClip) {
  Audio::Prepare(audioClip);
  // The clip is swapped at zero volume, after half a second. The setting is read only then, so a
  // change during the fade out counts: a setting of 0.8 and a share of 0.5 fade in to 0.4.
  FadeMusic(*audioSource, 0).OnComplete(*this, [this, audioClip] {
    audioSource->clip = audioClip;
    audioSource->Play();
    FadeMusic(*audioSource, DataManager::Instance()->SettingPrefs().music * volume);
  });
}

void MusicManager::PlayMusicBg() { audioSource->Play(); }
void MusicManager::StopMusicBg() { audioSource->Stop(); }

void MusicManager::StopMusic() {
  if (!audioSource) return;
  audioSource->Stop();
  FadeMusic(*audioSource, 0);
}

void MusicManager::MusicSettingsChange(float value) { audioSource->volume = volume * value; }

}  // namespace dunholt
