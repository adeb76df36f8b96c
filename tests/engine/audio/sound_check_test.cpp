/*
 * Checks the sound measurements against sines whose peak, level and offset can be worked out by
 * hand, then against copies spoiled in a known way. The wave writer is tested by reading its file
 * back as raw bytes.
 */
#include "engine/audio/sound_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/math.h"

namespace dunholt {
namespace {

// A 441 Hz sine: a tenth of a second holds a whole number of its cycles.
Samples Sine(float seconds, float level = 0.5f, float offset = 0) {
  Samples sound{1, std::vector<float>(static_cast<std::size_t>(seconds * kSampleRate))};
  for (std::size_t i = 0; i < sound.values.size(); ++i) {
    sound.values[i] = offset + level * std::sin(2 * kPi * 441 * i / kSampleRate);
  }
  return sound;
}

TEST(SoundCheck, FindsClicksAtTheEndsAndAtTheSeam) {
  const SoundMeasures whole = Measure(Sine(1), true);
  EXPECT_LT(whole.seamBend, 1);
  EXPECT_LT(whole.firstSample, 1e-6f);
  EXPECT_NEAR(whole.peak, 0.5f, 0.001f);
  // The level is in decibels: 0.5 divided by the root of 2 is about 0.354, or -9 dB.
  EXPECT_NEAR(whole.rms, 20 * std::log10(0.5f / std::sqrt(2.f)), 0.05f);
  EXPECT_NEAR(whole.offset, 0, 1e-4f);

  // A quarter of a cycle short: the loop jumps from the crest back to nothing.
  const Samples cut = Sine(1 - 0.25f / 441);
  const SoundMeasures broken = Measure(cut, true);
  EXPECT_GT(broken.seamBend, 10);
  EXPECT_GT(broken.lastSample, 0.4f);
  EXPECT_EQ(Measure(cut, false).seamBend, 0) << "a one-shot has no seam";
}

TEST(SoundCheck, FindsSilenceAndAnOffset) {
  Samples sound = Sine(1);
  // Silences the last three quarters, hence the share of 0.75. The sine's own zero crossings must
  // not add noticeably to it.
  std::fill(sound.values.begin() + sound.values.size() / 4, sound.values.end(), 0.f);
  EXPECT_NEAR(Measure(sound, false).silentShare, 0.75f, 0.02f);
  // An empty sound has no samples to divide by and must give 0.
  EXPECT_EQ(Measure(Samples{}, false).silentShare, 0);
  EXPECT_NEAR(Measure(Sine(1, 0.3f, 0.1f), false).offset, 0.1f, 1e-3f);
}

TEST(SoundCheck, WritesAWaveFile) {
  const std::filesystem::path file = testing::TempDir() + "sine.wav";
  Samples stereo{2, {0, 0, 0.5f, -0.5f, 1, -1}};
  WriteWave(stereo, file);
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  // A header of 44 bytes, then six samples of two bytes each.
  ASSERT_EQ(bytes.size(), 44u + 12);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  const auto sample = [&](int i) {
    std::int16_t value;
    std::memcpy(&value, bytes.data() + 44 + 2 * i, 2);
    return value;
  };
  // Full scale is 32767, so 0.5 becomes 16383.5 and rounds away from zero on both sides. For the
  // same reason -1 gives -32767 and not -32768.
  EXPECT_EQ(sample(2), 16384);
  EXPECT_EQ(sample(3), -16384);
  EXPECT_EQ(sample(4), INT16_MAX);
  EXPECT_EQ(sample(5), -INT16_MAX);
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace dunholt
