// Renders every sound of the game and measures it.
#include "content/sounds/sounds.h"

#include <gtest/gtest.h>

#include <numeric>

#include "engine/audio/synth.h"
#include "engine/core/math.h"

namespace dunholt {
namespace {

using synth::Loudness;
using synth::Peak;

constexpr float kUsual = synth::Mix::kUsualLoudness;

Samples Excerpt(const Samples& sound, float from, float seconds) {
  const auto at = [&](float time) {
    const std::size_t frame = std::min<std::size_t>(time * kSampleRate, sound.Frames());
    return sound.values.begin() + frame * sound.channels;
  };
  return {sound.channels, {at(from), at(from + seconds)}};
}

// The level of each half octave from 125 Hz up, in each 50 ms: roughly what an ear gets.
std::vector<float> Fingerprint(const Samples& sound) {
  constexpr int kBands = 12, kSlices = 16, kSliceFrames = kSampleRate / 20;
  std::vector<float> levels(kBands * kSlices);
  const std::size_t frames = std::min<std::size_t>(sound.Frames(), kSlices * kSliceFrames);
  for (int band = 0; band < kBands; ++band) {
    const float rate = 2 * std::sin(kPi * 125 * std::exp2(band / 2.f) / kSampleRate);
    float low = 0, passed = 0;
    for (std::size_t i = 0; i < frames; ++i) {
      low += rate * passed;
      passed += rate * (sound.values[i] - low - 0.2f * passed);
      levels[band * kSlices + i / kSliceFrames] += passed * passed;
    }
  }
  const float total = std::accumulate(levels.begin(), levels.end(), 0.f);
  for (float& level : levels) level = std::sqrt(level / total);
  return levels;
}

// The share of the sound's energy that lies above about 7 kHz.
float Sting(const Samples& sound) {
  const float* values = sound.values.data();
  double all = 0, high = 0;
  for (std::size_t i = 2; i < sound.values.size(); ++i) {
    const float bend = values[i] - 2 * values[i - 1] + values[i - 2];
    all += values[i] * values[i];
    high += bend * bend;
  }
  return high / all;
}

// A click is a sudden bend of the wave. At the seam it may be no sharper than just before it.
void ExpectSeamless(const Samples& loop) {
  const auto frames = static_cast<int>(loop.Frames());
  for (int channel = 0; channel < loop.channels; ++channel) {
    const auto at = [&](int frame) {
      return loop.values[(frame + frames) % frames * loop.channels + channel];
    };
    const auto bend = [&](int i) { return std::abs(at(i - 1) - 2 * at(i) + at(i + 1)); };
    float usual = 1e-4f;
    for (int frame = -kSampleRate / 10; frame < -1; ++frame) usual = std::max(usual, bend(frame));
    EXPECT_LE(std::max(bend(-1), bend(0)), usual);
  }
}

TEST(Sounds, EffectsAreAudibleEvenSoftAndEndInSilence) {
  EXPECT_EQ(sounds::Effects().pices.size(), 34u);
  for (const SoundPice& effect : sounds::Effects().pices) {
    SCOPED_TRACE(effect.keyName);
    for (const AudioClip& clip : effect.useRandom ? effect.randomClips : std::vector{effect.clip}) {
      const Samples sound = clip.Render();
      EXPECT_NEAR(sound.Duration(), clip.Length(), 0.001f);
      EXPECT_LT(Peak(sound), 0.9f);
      EXPECT_NEAR(Loudness(sound), kUsual, 2.5f);
      EXPECT_LT(Sting(sound), 0.5f);
      EXPECT_LT(std::abs(sound.values.front()), 0.001f);
      EXPECT_GT(Peak(Excerpt(sound, 0, 0.06f)), 0.02f) << "it lags behind what it answers";
      EXPECT_LT(Peak(Excerpt(sound, 0.85f * clip.Length(), 1)), 0.05f) << "it is cut short";
    }
  }
}

TEST(Sounds, NoTwoEffectsSoundAlike) {
  std::map<std::string, std::vector<float>> prints;
  for (const SoundPice& effect : sounds::Effects().pices) {
    const std::vector<float> print = Fingerprint(effect.GetPlayClip().Render());
    for (const auto& [other, known] : prints) {
      EXPECT_LT(std::inner_product(print.begin(), print.end(), known.begin(), 0.f), 0.9f)
          << effect.keyName << " and " << other;
    }
    prints[effect.keyName] = print;
  }
}

TEST(Sounds, LoopsHaveNoClickNoGapAndNoClipping) {
  std::vector<AudioClip> loops = sounds::BackgroundMusic();
  for (const AudioClip& tune : loops) EXPECT_GT(tune.Length(), 120) << tune.Name();
  loops.insert(loops.end(), {sounds::DanceMusic(), sounds::SprayLoop(), sounds::GateAlarmLoop()});
  for (const AudioClip& clip : loops) {
    SCOPED_TRACE(clip.Name());
    const Samples loop = clip.Render();
    const float loudest = Loudness(loop);
    EXPECT_LT(Peak(loop), 0.9f);
    EXPECT_NEAR(loudest, kUsual - 3, 3.1f);
    ExpectSeamless(loop);
    for (float at = 0; at + 1 < clip.Length(); at += 2.5f) {
      EXPECT_GT(Loudness(Excerpt(loop, at, 2.5f)), loudest - 12) << "at " << at << " s";
    }
  }
}

}  // namespace
}  // namespace dunholt
