/*
 * Measures a finished sound and writes it out as a 16-bit wave file. Measure gathers energy and
 * offset in one pass, takes peak and loudness from the synthesiser, and leaves quiet stretches to
 * SilentShare and the join of a loop to SeamBend. Samples are interleaved throughout, so a frame's
 * values begin at its index times the number of channels.
 */
#include "engine/audio/sound_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "engine/audio/synth.h"
#include "engine/core/log.h"

namespace dunholt {
namespace {

constexpr float kSilentDecibels = -60;
constexpr std::size_t kBlockFrames = kSampleRate / 100;
// Below this a bend is no sound at all, and the seam of a quiet loop is measured against it.
constexpr float kLeastBend = 1e-4f;

// Takes a mean square, hence 10 and not 20: 0.25 is about -6 dB. The small addend keeps the
// logarithm finite, so pure silence reads -120 dB.
float Decibels(double energy) { return static_cast<float>(10 * std::log10(energy + 1e-12)); }

float SilentShare(const Samples& sound) {
  const std::size_t frames = sound.Frames();
  if (frames == 0) return 1;
  std::size_t blocks = 0, silent = 0;
  for (std::size_t start = 0; start < frames; start += kBlockFrames, ++blocks) {
    // The last block may be short; its energy is divided by its own length, so it is judged like
    // the rest.
    const std::size_t end = std::min(start + kBlockFrames, frames);
    double energy = 0;
    for (std::size_t i = start * sound.channels; i < end * sound.channels; ++i) {
      energy += sound.values[i] * sound.values[i];
    }
    if (Decibels(energy / ((end - start) * sound.channels)) < kSilentDecibels) ++silent;
  }
  return static_cast<float>(silent) / blocks;
}

float SeamBend(const Samples& loop) {
  const auto frames = static_cast<long>(loop.Frames());
  // A tenth of a second, or less in a short loop, so that indices never reach back more than one
  // lap. The caller has to give at least three frames.
  const long before = std::min<long>(kSampleRate / 10, frames - 2);
  float worst = 0;
  for (int channel = 0; channel < loop.channels; ++channel) {
    const auto at = [&](long frame) {
      return loop.values[(frame + frames) % frames * loop.channels + channel];
    };
    // How sharply the wave turns at a frame: 0.1, 0.2, 0.3 gives 0, while 0.1, 0.2, 0.8 gives 0.5.
    const auto bend = [&](long i) { return std::abs(at(i - 1) - 2 * at(i) + at(i + 1)); };
    float usual = kLeastBend;
    // Stops before frame -1, whose bend already reaches across the seam and would hide a click in
    // the usual value.
    for (long frame = -before; frame < -1; ++frame) usual = std::max(usual, bend(frame));
    // Only these two bends span the seam. A result up to 1 means that it turns no more sharply
    // than the sound just before it.
    worst = std::max(worst, std::max(bend(-1), bend(0)) / usual);
  }
  return worst;
}

// Writes the value's bytes in the machine's own order; the wave format expects the lowest byte
// first.
template <typename T>
void Put(std::ofstream& out, T value) {
  out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

SoundMeasures Measure(const Samples& sound, bool loop) {
  SoundMeasures measures;
  measures.seconds = sound.Duration();
  // Leaves the other measures at their defaults and keeps the divisions by the count from meeting
  // zero.
  if (sound.values.empty()) return measures;
  double energy = 0, sum = 0;
  for (const float value : sound.values) {
    energy += value * value;
    sum += value;
  }
  const auto count = static_cast<double>(sound.values.size());
  measures.peak = synth::Peak(sound);
  measures.loudness = synth::Loudness(sound);
  measures.rms = Decibels(energy / count);
  measures.offset = static_cast<float>(sum / count);
  measures.silentShare = SilentShare(sound);
  for (int channel = 0; channel < sound.channels; ++channel) {
    measures.firstSample = std::max(measures.firstSample, std::abs(sound.values[channel]));
    measures.lastSample =
        std::max(measures.lastSample,
                 std::abs(sound.values[sound.values.size() - sound.channels + channel]));
  }
  if (loop && sound.Frames() > 2) measures.seamBend = SeamBend(sound);
  return measures;
}

void WriteWave(const Samples& sound, const std::filesystem::path& file) {
  constexpr std::uint16_t kPcm = 1, kBits = 16;
  const auto channels = static_cast<std::uint16_t>(sound.channels);
  const auto bytes = static_cast<std::uint32_t>(sound.values.size() * sizeof(std::int16_t));
  std::ofstream out(file, std::ios::binary);
  out.write("RIFF", 4);
  // The size leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
  // data chunk's head make 36. 1000 stereo frames are 4000 bytes, so 4036 is written.
  Put<std::uint32_t>(out, 36 + bytes);
  out.write("WAVEfmt ", 8);
  Put<std::uint32_t>(out, 16);
  Put(out, kPcm);
  Put(out, channels);
  Put<std::uint32_t>(out, kSampleRate);
  Put<std::uint32_t>(out, kSampleRate * channels * kBits / 8);
  Put<std::uint16_t>(out, channels * kBits / 8);
  Put(out, kBits);
  out.write("data", 4);
  Put<std::uint32_t>(out, bytes);
  for (const float value : sound.values) {
    // Clamping comes first, because a louder value would not fit in 16 bits; 1 becomes 32767 and
    // -1 becomes -32767.
    Put(out, static_cast<std::int16_t>(std::lround(std::clamp(value, -1.f, 1.f) * INT16_MAX)));
  }
  if (!out) Fail("Could not write {}", file.string());
}

}  // namespace dunholt
