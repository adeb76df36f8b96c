// Everything that the game can be heard to do.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "framework/audio/sound_list.h"

namespace dunholt {

class SceneObject;

namespace sounds {

// Each effect is also the clip "Sounds/<key>".
const SoundList& Effects();

// These loop.
AudioClip SprayLoop();
AudioClip GateAlarmLoop();
const std::vector<AudioClip>& BackgroundMusic();
// Mono, so that it can come from a loudspeaker in the street.
AudioClip DanceMusic();

// Every clip of every effect and loop, with the volume that the game plays it at: what is measured
// to keep them all audible, even and free of clicks.
struct Heard {
  std::string name;
  AudioClip clip;
  float volume = 1;
  bool loops = false;
};
std::vector<Heard> EveryClip();

}  // namespace sounds

// Every scene with sound needs these, each once.
void AddAudioManager(SceneObject& scene);
void AddMusicManager(SceneObject& scene);

}  // namespace dunholt
