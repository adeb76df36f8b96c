// What can be measured of a rendered sound without listening to it: how loud it is, whether it
// clips, lies silent or leans off centre, and whether its ends, or the seam of a loop, click.
#pragma once

#include <filesystem>

#include "engine/audio/audio_clip.h"

namespace dunholt {

struct SoundMeasures {
  float seconds = 0;
  float peak = 0;
  // synth::Loudness: the loudest tenth of a second, in dB below full scale.
  float loudness = 0;
  // Over the whole sound, in dB below full scale.
  float rms = 0;
  // The mean sample, which a loudspeaker can only turn into a thump.
  float offset = 0;
  // The share of its hundredths of a second that are below -60 dB.
  float silentShare = 0;
  // The first and the last sample, largest over the channels: above about 0.01 each is a click.
  float firstSample = 0;
  float lastSample = 0;
  // How sharply the wave bends across the seam of a loop, over the sharpest bend in the tenth of a
  // second before it (largest over the channels): a seam that clicks bends more than its sound ever
  // does, so that anything above 1 is heard.
  float seamBend = 0;
};

// `loop` measures the seam as well.
SoundMeasures Measure(const Samples& sound, bool loop);

// A 16-bit PCM wave file, for listening and for other tools.
void WriteWave(const Samples& sound, const std::filesystem::path& file);

}  // namespace dunholt
