// The game's sound effects by key.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace dunholt {

struct SoundPice {
  std::string keyName;
  AudioClip clip;
  bool useRandom = false;
  std::vector<AudioClip> randomClips;
  float Volume = 1;

  AudioClip GetPlayClip() const;
  float GetVolume() const { return Volume; }
};

struct SoundList {
  std::vector<SoundPice> pices;
};

}  // namespace dunholt
