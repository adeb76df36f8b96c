/*
 * Holds two independent ways to play sounds. One finds clips by name and gives each sound a child
 * object with its own source, which is destroyed when the time is up. The other plays configured
 * clips by type through two lasting sources that follow the player's settings.
 */
#include "framework/audio/spare_audio_managers.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/game_event.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"

namespace dunholt {
namespace {

constexpr float kFireFadeSeconds = 3;

// The whole object goes, so the source should not share it with anything that must stay.
void Discard(AudioSource& source) {
  source.Stop();
  source.Object().Destroy();
}

}  // namespace

Ref<SoundManager> SoundManager::Instance() {
  if (!instance) instance = Scenes::FindFirst<SoundManager>();
  // The new component is not stored here: its Created() sets the instance that is returned below.
  if (!instance) Scenes::Root().AddChild("SoundManage - Clone").Add<SoundManager>();
  return instance;
}

void SoundManager::Created() {
  // The first manager to be created stays for the whole run, and a later one destroys its own
  // object.
  if (!instance) instance = *this;
  if (instance.Pointer() == this) {
    Object().KeepAcrossScenes();
  } else {
    Object().Destroy();
  }
}

AudioClip SoundManager::GetClip(const std::string& soundName) {
  // An unknown name leaves an empty entry, so it is looked up again on the next call.
  AudioClip& clip = clipDic[soundName];
  if (!clip) clip = AudioClip::Find("Sounds/" + soundName);
  return clip;
}

AudioSource& SoundManager::StartSource(const AudioClip& clip, float volume, float pitch) {
  AudioSource& source = Object().AddChild("Audiosource").Add<AudioSource>();
  source.pitch = pitch;
  source.PlayOneShot(clip, volume);
  return source;
}

void SoundManager::PlayOneShot(const std::string& soundName, float volume, float pitch) {
  const AudioClip clip = GetClip(soundName);
  if (!clip) return;
  AudioSource& source = StartSource(clip, volume, pitch);
  source.After(clip.Length(), [&source] { Discard(source); });
}

void SoundManager::PlayOneShotRandom(std::span<const std::string> soundNames, float volume,
                                     float pitch) {
  PlayOneShot(Random::Pick(soundNames), volume, pitch);
}

void SoundManager::PlayOneShotFire(const std::string& soundName, float volume, float pitch) {
  const AudioClip clip = GetClip(soundName);
  if (!clip) return;
  AudioSource& source = StartSource(clip, volume, pitch);
  // The source goes when the fade ends, whatever the clip's length: a clip of five seconds is cut
  // off after three.
  tween::FadeVolume(source, 0, kFireFadeSeconds).OnComplete(source, [&source] { Discard(source); });
}

void SoundManager::StopAllSounds() {
  // Both roots are searched, since objects kept across scenes hang under a different one. The
  // loops are forgotten too, as their sources are gone.
  for (const SceneObject* root : {&Scenes::PersistentRoot(), &Scenes::Root()}) {
    for (const Ref<AudioSource>& source : root->GetAllInChildren<AudioSource>()) Discard(*source);
  }
  loopAudioSources.clear();
}

void SoundManager::StopLoop(const std::string& soundName) {
  // Taking the entry out first means that a second call finds nothing. An unknown name gives an
  // empty node, and the source of a known one may already be gone.
  const auto entry = loopAudioSources.extract(soundName);
  if (entry && entry.mapped()) Discard(*entry.mapped());
}

const Sfx* SoundConfig::GetSound(TypeSound type) const {
  // The pointer leads into listSfx and is good only until that list changes.
  const auto found = std::ranges::find(listSfx, type, &Sfx::typeSound);
  return found == listSfx.end() ? nullptr : &*found;
}

AudioClip SoundConfig::GetAudioClip(TypeSound type) {
  // Once looked up, a type keeps its clip, even if its entry in the list is changed later.
  if (const auto known = listDictSfx.find(type); known != listDictSfx.end()) return known->second;
  const Sfx* sfx = GetSound(type);
  if (!sfx) Fail("The sound configuration has no entry of type {}", static_cast<int>(type));
  return listDictSfx[type] = sfx->AudioClip;
}

float AudioManagerQuorl::BgmVolume() { return DataManager::Instance()->SettingPrefs().music; }
float AudioManagerQuorl::SfxVolume() { return DataManager::Instance()->SettingPrefs().sound; }

void AudioManagerQuorl::Started() {
  // The configuration must be on the same object, and PlayOneShot() needs this to have run. The
  // saved levels are applied directly because the events report only later changes.
  soundConfig = Get<SoundConfig>();
  ChangeMusicVolume(BgmVolume());
  ChangeSfxVolume(SfxVolume());
  GameEvent::ChangeMusic.Subscribe(*this, &AudioManagerQuorl::ChangeMusicVolume);
  GameEvent::ChangeSound.Subscribe(*this, &AudioManagerQuorl::ChangeSfxVolume);
}

void AudioManagerQuorl::PlayBGMMusic() { bgmSource->Play(); }
void AudioManagerQuorl::PauseBGMMusic() { bgmSource->Pause(); }
void AudioManagerQuorl::ChangeMusicVolume(float volume) { bgmSource->volume = volume; }
void AudioManagerQuorl::ChangeSfxVolume(float volume) { sfxSource->volume = volume; }

void AudioManagerQuorl::PlayOneShot(TypeSound type) {
  sfxSource->PlayOneShot(soundConfig->GetAudioClip(type));
}

}  // namespace dunholt
