// A scene's sound effects and its music, at the volumes of the player's settings.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "framework/singleton.h"

namespace dunholt {

class AudioSource;
struct SoundList;
struct SoundPice;

class AudioManager : public SingletonNormal<AudioManager> {
 public:
  // The list must outlive the manager.
  explicit AudioManager(const SoundList& list) : soundList(list) {}

  const SoundList& soundList;
  Ref<AudioSource> sfxSource;
  // The fire extinguisher; it ignores the sound setting.
  Ref<AudioSource> SparySource;
  // The alarm of the security gate.
  Ref<AudioSource> security;

  // Keys are case-sensitive; an unknown one throws.
  void PlayOneShot(std::string_view soundName);
  void ChangeSfxVolume(float volume);
  void PlaySpray();
  // Ends the spray.
  void StopSound();
  void PlaySecurityGate(bool isPlaying);

 private:
  void Created() override;
  void Started() override;

  std::map<std::string_view, const SoundPice*> clipDic;
};

class MusicManager : public SceneSingleton<MusicManager> {
 public:
  // The share of the music setting that the background music gets.
  float volume = 0.5f;
  Ref<AudioSource> audioSource;
  // Starts with the scene, unheard until the dancers turn it up. It ignores the music setting.
  Ref<AudioSource> audioSource_Dance;
  // One is picked when the scene starts.
  std::vector<AudioClip> bgMusics;

  // Fades the present track out and this one in.
  void Play(AudioClip audioClip);
  // From the start of the present track.
  void PlayMusicBg();
  void StopMusicBg();
  // Stops, and turns the volume down as well.
  void StopMusic();
  void MusicSettingsChange(float value);

 private:
  void Created() override;
  void Started() override;
  void Hidden() override { musicSetting.Cancel(); }

  Subscription musicSetting;
};

namespace tween {
Tween FadeVolume(AudioSource& source, float to, float duration);
}

}  // namespace dunholt
