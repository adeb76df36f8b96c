// Two simpler audio managers that no scene holds at present.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace dunholt {

class AudioSource;

// Plays the clips under "Sounds/" by name, each on a short-lived source of its own. It lives for
// the whole run and ignores the settings.
class SoundManager final : public Component {
 public:
  // Makes one when there is none.
  static Ref<SoundManager> Instance();

  std::map<std::string, Ref<AudioSource>> loopAudioSources;

  // None for an unknown name; playing such a name does nothing.
  AudioClip GetClip(const std::string& soundName);
  void PlayOneShot(const std::string& soundName, float volume = 1, float pitch = 1);
  void PlayOneShotRandom(std::span<const std::string> soundNames, float volume = 1,
                         float pitch = 1);
  // Fades away over three seconds.
  void PlayOneShotFire(const std::string& soundName, float volume = 1, float pitch = 1);
  // Destroys the object of every active source in the game, not only its own.
  void StopAllSounds();
  void StopLoop(const std::string& soundName);

 private:
  void Created() override;

  AudioSource& StartSource(const AudioClip& clip, float volume, float pitch);

  static inline Ref<SoundManager> instance;
  std::map<std::string, AudioClip> clipDic;
};

enum class TypeSound { Button, Coin };

struct Sfx {
  TypeSound typeSound = TypeSound::Button;
  dunholt::AudioClip AudioClip;
};

class SoundConfig final : public Component {
 public:
  std::vector<Sfx> listSfx;

  // The first entry of the type, or null.
  const Sfx* GetSound(TypeSound type) const;
  // Throws for a type without an entry.
  AudioClip GetAudioClip(TypeSound type);

 private:
  std::map<TypeSound, AudioClip> listDictSfx;
};

// One source for music and one for the effects of the SoundConfig beside it.
class AudioManagerQuorl final : public Component {
 public:
  Ref<AudioSource> bgmSource;
  Ref<AudioSource> sfxSource;

  static float BgmVolume();
  static float SfxVolume();

  void PlayBGMMusic();
  void ResumeBGMMusic() { PlayBGMMusic(); }
  void PauseBGMMusic();
  void PlayOneShot(TypeSound type);
  void ChangeMusicVolume(float volume);
  void ChangeSfxVolume(float volume);

 private:
  void Started() override;

  Ref<SoundConfig> soundConfig;
};

}  // namespace dunholt
