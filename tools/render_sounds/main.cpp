// Renders every sound of the game into wave files and prints what each measures, so that a level,
// a click or a silence can be found without listening to all of them:
//
//   build/render_sounds [FOLDER]     (build/sounds/ by default)
#include <fmt/format.h>

#include <cmath>
#include <filesystem>

#include "content/sounds/sounds.h"
#include "engine/audio/sound_check.h"
#include "engine/audio/synth.h"

namespace dunholt {
namespace {

constexpr float kSliceSeconds = 10;

// The loudness of each slice of a long loop, which shows its sections rise and fall.
std::string Profile(const Samples& sound) {
  std::string profile;
  const std::size_t slice = static_cast<std::size_t>(kSliceSeconds * kSampleRate) * sound.channels;
  for (std::size_t start = 0; start < sound.values.size(); start += slice) {
    const auto from = sound.values.begin() + start;
    const auto to = sound.values.begin() + std::min(start + slice, sound.values.size());
    profile += fmt::format(" {:.0f}", synth::Loudness({sound.channels, {from, to}}));
  }
  return profile;
}

int Run(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  fmt::print(
      "| clip | volume | s | peak | loudness dB | heard dB | rms dB | offset | silent % "
      "| first | last | seam |\n|---|---|---|---|---|---|---|---|---|---|---|---|\n");
  std::vector<std::string> profiles;
  for (const sounds::Heard& heard : sounds::EveryClip()) {
    const Samples sound = heard.clip.Render();
    WriteWave(sound, folder / (heard.name + ".wav"));
    const SoundMeasures m = Measure(sound, heard.loops);
    fmt::print(
        "| {} | {:.2f} | {:.2f} | {:.3f} | {:.1f} | {:.1f} | {:.1f} | {:.5f} | {:.0f} | "
        "{:.4f} | {:.4f} | {} |\n",
        heard.name, heard.volume, m.seconds, m.peak, m.loudness,
        m.loudness + 20 * std::log10(heard.volume), m.rms, m.offset, 100 * m.silentShare,
        m.firstSample, m.lastSample, heard.loops ? fmt::format("{:.2f}", m.seamBend) : "");
    if (m.seconds > 6 * kSliceSeconds) profiles.push_back(heard.name + ":" + Profile(sound));
  }
  fmt::print("\nLoudness of each {:.0f} s, in dB:\n", kSliceSeconds);
  for (const std::string& profile : profiles) fmt::print("{}\n", profile);
  return 0;
}

}  // namespace
}  // namespace dunholt

int main(int argc, char** argv) { return dunholt::Run(argc > 1 ? argv[1] : "build/sounds"); }
