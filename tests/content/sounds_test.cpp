// Renders every sound of the game and measures it.
#include "content/sounds/sounds.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <ranges>
#include <set>

#include "engine/audio/sound_check.h"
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

constexpr int kBands = 12;

// The energy of each half octave from 125 Hz up, in each slice of a mono sound: roughly what an ear
// gets. Band by band, slice by slice.
std::vector<float> BandLevels(const Samples& sound, std::size_t sliceFrames, std::size_t slices,
                              float frameRate = kSampleRate) {
  std::vector<float> levels(kBands * slices);
  const std::size_t frames = std::min(sound.Frames(), slices * sliceFrames);
  for (int band = 0; band < kBands; ++band) {
    const float hertz = 125 * std::exp2(band / 2.f);
    // Where the filter would no longer be stable, the band stays empty.
    if (hertz > frameRate / 8) break;
    const float rate = 2 * std::sin(kPi * hertz / frameRate);
    float low = 0, passed = 0;
    for (std::size_t i = 0; i < frames; ++i) {
      low += rate * passed;
      passed += rate * (sound.values[i] - low - 0.2f * passed);
      levels[band * slices + i / sliceFrames] += passed * passed;
    }
  }
  return levels;
}

// The levels of the first 0.8 s, as a unit vector.
std::vector<float> Fingerprint(const Samples& sound) {
  std::vector<float> levels = BandLevels(sound, kSampleRate / 20, 16);
  const float total = std::accumulate(levels.begin(), levels.end(), 0.f);
  for (float& level : levels) level = std::sqrt(level / total);
  return levels;
}

// How much alike two stretches of a tune sound, at their best match: 1 for a tune that only
// repeats a stretch of that length. Stretches that overlap are not compared.
float Sameness(const Samples& tune, float stretchSeconds) {
  // Tunes and harmonies lie in the bands below 3 kHz, which half of the frames are enough for.
  constexpr std::size_t kShare = 2, kSlicesPerSecond = 4, kStride = 8;
  constexpr std::size_t kSliceFrames = kSampleRate / kShare / kSlicesPerSecond;
  Samples mono{1, std::vector<float>(tune.Frames() / kShare + 1)};
  for (std::size_t i = 0; i < tune.values.size(); ++i) {
    mono.values[i / tune.channels / kShare] += tune.values[i];
  }
  const std::size_t slices = mono.Frames() / kSliceFrames;
  std::vector<float> levels = BandLevels(mono, kSliceFrames, slices, kSampleRate / kShare);
  for (float& level : levels) level = std::sqrt(level);
  const auto length = static_cast<std::size_t>(stretchSeconds * kSlicesPerSecond);
  const auto product = [&](std::size_t a, std::size_t b) {
    double sum = 0;
    for (int band = 0; band < kBands; ++band) {
      for (std::size_t i = 0; i < length; ++i) {
        sum += levels[band * slices + a + i] * levels[band * slices + b + i];
      }
    }
    return sum;
  };
  float most = 0;
  for (std::size_t a = 0; a + 2 * length <= slices; a += kStride) {
    for (std::size_t b = a + length; b + length <= slices; b += kStride) {
      most = std::max<float>(most, product(a, b) / std::sqrt(product(a, a) * product(b, b)));
    }
  }
  return most;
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

bool IsEffect(const sounds::Heard& clip) { return !clip.loops; }

TEST(Sounds, EffectsAreAudibleEvenSoftAndEndInSilence) {
  EXPECT_EQ(sounds::Effects().pices.size(), 34u);
  for (const sounds::Heard& effect : sounds::EveryClip() | std::views::filter(IsEffect)) {
    SCOPED_TRACE(effect.name);
    const Samples sound = effect.clip.Render();
    const SoundMeasures measured = Measure(sound, false);
    EXPECT_NEAR(measured.seconds, effect.clip.Length(), 0.001f);
    EXPECT_LT(measured.peak, 0.9f);
    EXPECT_NEAR(measured.loudness, kUsual, 2.5f);
    EXPECT_LT(std::abs(measured.offset), 0.005f);
    EXPECT_LT(Sting(sound), 0.5f);
    EXPECT_LT(measured.firstSample, 0.001f) << "it clicks as it starts";
    EXPECT_LT(measured.lastSample, 0.001f) << "it clicks as it ends";
    EXPECT_GT(Peak(Excerpt(sound, 0, 0.06f)), 0.02f) << "it lags behind what it answers";
    EXPECT_LT(Peak(Excerpt(sound, 0.85f * effect.clip.Length(), 1)), 0.05f) << "it is cut short";
  }
}

// What is heard again and again stays behind the events, and the rewards stand out, but nothing
// is so soft that it is lost under the music or so loud that it startles.
TEST(Sounds, EffectsAreHeardAtEvenLevels) {
  constexpr float kSoftest = -27, kLoudest = -16, kLoudestRepeated = -21.5f, kSoftestReward = -20;
  const std::set<std::string_view> repeated{"Button",       "SupplyScan",  "PriceSlide",
                                            "Beepcomputer", "Cash",        "Coin",
                                            "Coin_Add",     "Item_placed", "Footstep"};
  const std::set<std::string_view> rewards{"Level_up",        "Sound_Unlock", "Upgrade_Shelf",
                                           "Scoring_a_point", "End_day",      "Fish_caught"};
  for (const SoundPice& effect : sounds::Effects().pices) {
    SCOPED_TRACE(effect.keyName);
    for (const AudioClip& clip : effect.useRandom ? effect.randomClips : std::vector{effect.clip}) {
      const float heard = Loudness(clip.Render()) + 20 * std::log10(effect.GetVolume());
      EXPECT_GE(heard, kSoftest);
      EXPECT_LE(heard, kLoudest);
      if (repeated.contains(effect.keyName)) {
        EXPECT_LE(heard, kLoudestRepeated);
      }
      if (rewards.contains(effect.keyName)) {
        EXPECT_GE(heard, kSoftestReward);
      }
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

// A background tune, which is heard for an hour, is also long and goes somewhere: it is sections of
// its own, not a stretch played over.
TEST(Sounds, LoopsHaveNoClickNoGapAndNoClipping) {
  const std::vector<AudioClip>& tunes = sounds::BackgroundMusic();
  for (const sounds::Heard& loop :
       sounds::EveryClip() | std::views::filter(std::not_fn(IsEffect))) {
    SCOPED_TRACE(loop.name);
    const Samples sound = loop.clip.Render();
    const SoundMeasures measured = Measure(sound, true);
    EXPECT_LT(measured.peak, 0.9f);
    EXPECT_NEAR(measured.loudness, kUsual - 3, 3.1f);
    EXPECT_LT(std::abs(measured.offset), 0.005f);
    EXPECT_LE(measured.seamBend, 1) << "it clicks where it starts again";
    for (float at = 0; at + 1 < loop.clip.Length(); at += 2.5f) {
      EXPECT_GT(Loudness(Excerpt(sound, at, 2.5f)), measured.loudness - 12) << "at " << at << " s";
    }
    if (std::ranges::find(tunes, loop.clip) != tunes.end()) {
      EXPECT_GT(measured.seconds, 180);
      EXPECT_LT(Sameness(sound, 10), 0.995f) << "it plays a stretch over";
    }
  }
}

}  // namespace
}  // namespace dunholt
