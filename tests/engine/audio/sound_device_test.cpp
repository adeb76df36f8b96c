// The sound device, heard through the wave file that OpenAL writes in place of a sound card.
#include "engine/audio/sound_device.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/math.h"

namespace dunholt {
namespace {

// A 441 Hz sine at half of full scale, which loops without a seam.
AudioClip LoopingSine() {
  return {"sine", 1, [](float seconds) {
            Samples sound{1, std::vector<float>(static_cast<std::size_t>(seconds * kSampleRate))};
            for (std::size_t i = 0; i < sound.values.size(); ++i) {
              sound.values[i] = 0.5f * std::sin(2 * kPi * 441 * i / kSampleRate);
            }
            return sound;
          }};
}

// The samples of a mono 16-bit wave file.
std::vector<float> ReadWave(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  const std::size_t data = bytes.find("data");
  if (data == std::string::npos) return {};
  std::vector<float> samples((bytes.size() - data - 8) / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    std::int16_t value;
    std::memcpy(&value, bytes.data() + data + 8 + 2 * i, 2);
    samples[i] = value / 32768.f;
  }
  return samples;
}

float LargestStep(const std::vector<float>& samples, std::size_t from, std::size_t to) {
  float largest = 0;
  for (std::size_t i = std::max<std::size_t>(from, 1); i < std::min(to, samples.size()); ++i) {
    largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  }
  return largest;
}

TEST(SoundDevice, AStoppedSoundFadesOutInsteadOfClicking) {
  const std::string folder = testing::TempDir();
  const std::filesystem::path output = folder + "heard.wav", settings = folder + "openal.conf";
  std::ofstream(settings) << "[general]\ndrivers=wave\nchannels=mono\nsample-type=int16\n"
                             "frequency=44100\n[wave]\nfile="
                          << output.string() << "\n";
  setenv("ALSOFT_CONF", settings.c_str(), 1);
  {
    const std::unique_ptr<SoundDevice> device = SoundDevice::Open();
    ASSERT_TRUE(device) << "OpenAL could not write a wave file";
    const AudioClip sine = LoopingSine();
    while (!device->Prepare(sine)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const std::optional<SoundDevice::Channel> channel = device->Start(sine, {.loop = true});
    ASSERT_TRUE(channel);
    // Anywhere but at the wave's zero crossing.
    std::this_thread::sleep_for(std::chrono::microseconds(300567));
    device->Release(*channel);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  unsetenv("ALSOFT_CONF");

  const std::vector<float> heard = ReadWave(output);
  const auto first = std::ranges::find_if(heard, [](float value) { return value > 0.05f; });
  ASSERT_NE(first, heard.end()) << "nothing was heard";
  const auto start = static_cast<std::size_t>(first - heard.begin());
  const float steady = LargestStep(heard, start + 1000, start + 5000);
  EXPECT_GT(steady, 0.005f);
  EXPECT_LT(LargestStep(heard, start, heard.size()), 1.2f * steady);
  std::filesystem::remove(output);
  std::filesystem::remove(settings);
}

}  // namespace
}  // namespace dunholt
