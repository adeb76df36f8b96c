// Sound in the scene. Sources keep their own time, so the game behaves the same with and without
// a sound device.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace dunholt {

// Plays one clip that can loop, pause and stop, and any number of one-shots over it. It runs on
// real time and falls silent when it is hidden.
class AudioSource : public Component {
 public:
  AudioClip clip;
  bool loop = false;
  bool playOnShown = false;
  // Changes of these apply to what is already playing.
  float volume = 1;
  float pitch = 1;
  // A spatial source is at full volume within minDistance of the listener and fades to nothing at
  // maxDistance. Any other is heard alike everywhere.
  bool spatial = false;
  float minDistance = 2;
  float maxDistance = 25;

  // Starts `clip` from its beginning, or goes on after Pause. Does nothing on a hidden source.
  void Play();
  void Pause();
  // Ends the one-shots too.
  void Stop();
  void PlayOneShot(const AudioClip& shot, float volumeScale = 1);

  // Whether `clip` or a one-shot is sounding.
  bool IsPlaying() const;
  // The share of `volume` that reaches the listener.
  float Audibility() const;

 protected:
  void Shown() override;
  void Hidden() override;
};

// The ears: spatial sources are heard from the listener that was shown last. Without one they are
// heard from the world's origin.
class AudioListener : public Component {
 protected:
  void Shown() override;
  void Hidden() override;
};

struct PlayedSound {
  std::string clip;
  // The source's volume times the one-shot's scale, at the start.
  float volume = 1;
  bool loop = false;
};

namespace Audio {

// Connects this launch to the default sound device; without the call, or without a device, the
// game is silent.
void OpenDevice();
// Silences and holds everything while the application is in the background.
void SetSuspended(bool suspended);
// Makes a clip's samples ahead of its first use, in the background.
void Prepare(const AudioClip& clip);

// Raised whenever a clip starts.
Event<const PlayedSound&>& Played();
// The names of the clips that are sounding, oldest first.
std::vector<std::string> Sounding();

}  // namespace Audio
}  // namespace dunholt
