// The sound device, heard through the wave file that OpenAL writes in place of a sound card.
#include "engine/audio/sound_device.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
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

// Plays on a device that writes what it hears to a mono wave file, and returns those samples.
std::vector<float> Heard(const std::function<void(SoundDevice&)>& play) {
  // Tests run side by side: each has files of its own.
  const std::string name =
      testing::TempDir() + testing::UnitTest::GetInstance()->current_test_info()->name();
  const std::filesystem::path output = name + ".wav", settings = name + ".conf";
  std::ofstream(settings) << "[general]\ndrivers=wave\nchannels=mono\nsample-type=int16\n"
                             "frequency=44100\n[wave]\nfile="
                          << output.string() << "\n";
  setenv("ALSOFT_CONF", settings.c_str(), 1);
  {
    const std::unique_ptr<SoundDevice> device = SoundDevice::Open();
    EXPECT_TRUE(device) << "OpenAL could not write a wave file";
    if (device) play(*device);
  }
  unsetenv("ALSOFT_CONF");
  std::vector<float> heard = ReadWave(output);
  std::filesystem::remove(output);
  std::filesystem::remove(settings);
  return heard;
}

void Prepare(SoundDevice& device, const AudioClip& clip) {
  while (!device.Prepare(clip)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

// Plays the looping sine, does `then` with its channel part of the way through a wave, and
// returns what was heard from the sine's onset on, once it is seen to step nowhere more steeply
// than the sine itself.
std::vector<float> HeardWithoutAClick(
    const std::function<void(SoundDevice&, SoundDevice::Channel)>& then) {
  const std::vector<float> heard = Heard([&](SoundDevice& device) {
    const AudioClip sine = LoopingSine();
    Prepare(device, sine);
    const std::optional<SoundDevice::Channel> channel = device.Start(sine, {.loop = true});
    ASSERT_TRUE(channel);
    // Anywhere but at the wave's zero crossing.
    std::this_thread::sleep_for(std::chrono::microseconds(300567));
    then(device, *channel);
  });
  const auto first = std::ranges::find_if(heard, [](float value) { return value > 0.05f; });
  if (first == heard.end()) {
    ADD_FAILURE() << "nothing was heard";
    return {};
  }
  const auto start = static_cast<std::size_t>(first - heard.begin());
  const float steady = LargestStep(heard, start + 1000, start + 5000);
  EXPECT_GT(steady, 0.005f);
  EXPECT_LT(LargestStep(heard, start, heard.size()), 1.2f * steady);
  return {first, heard.end()};
}

TEST(SoundDevice, AStoppedSoundFadesOutInsteadOfClicking) {
  HeardWithoutAClick([](SoundDevice& device, SoundDevice::Channel channel) {
    device.Release(channel);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  });
}

TEST(SoundDevice, APauseFallsSilentAndHoldsAndComesBackWithoutAClick) {
  constexpr std::size_t kHeld = kSampleRate / 5;
  const std::vector<float> heard =
      HeardWithoutAClick([](SoundDevice& device, SoundDevice::Channel channel) {
        device.SetPaused(channel, true);
        device.Update(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        device.SetPaused(channel, false);
        device.Adjust(channel, {.loop = true});
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        device.Release(channel);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      });
  // It held in silence, then sounded again.
  std::size_t quiet = 0, longestQuiet = 0, loudAfter = 0;
  for (std::size_t i = 0; i < heard.size(); ++i) {
    quiet = std::abs(heard[i]) < 1e-4f ? quiet + 1 : 0;
    longestQuiet = std::max(longestQuiet, quiet);
    if (longestQuiet >= kHeld && std::abs(heard[i]) > 0.4f) ++loudAfter;
  }
  EXPECT_GE(longestQuiet, kHeld);
  EXPECT_GT(loudAfter, 100u);
}

// A rising ramp that is made a piece at a time, as a long tune is: every sample says where it is.
class Ramp final : public SampleStream {
 public:
  static constexpr std::size_t kFrames = 30011;

  Samples Next(std::size_t frames) override {
    Samples piece{1, {}};
    for (; frames > 0 && next_ < kFrames; --frames) piece.values.push_back(Value(next_++));
    return piece;
  }
  static float Value(std::size_t frame) { return 0.05f + 0.9f * frame / kFrames; }

 private:
  std::size_t next_ = 0;
};

TEST(SoundDevice, AStreamedLoopPlaysEverySampleInTurnAndGoesOnAtItsBeginning) {
  const auto streams = std::make_shared<std::atomic<int>>(0);
  const AudioClip ramp =
      AudioClip::Streamed("ramp", static_cast<float>(Ramp::kFrames) / kSampleRate,
                          [streams](float, float) -> std::unique_ptr<SampleStream> {
                            ++*streams;
                            return std::make_unique<Ramp>();
                          });
  const std::vector<float> heard = Heard([&](SoundDevice& device) {
    Prepare(device, ramp);
    const std::optional<SoundDevice::Channel> channel = device.Start(ramp, {.loop = true});
    ASSERT_TRUE(channel);
    // Several pieces and seams, refilled as a game's frames would.
    for (int frame = 0; frame < 150; ++frame) {
      device.Adjust(*channel, {.loop = true});
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    device.Release(*channel);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The channel is given back with its buffers, and plays again.
    Prepare(device, ramp);
    EXPECT_TRUE(device.Start(ramp, {}));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  });
  const auto first = std::ranges::find_if(heard, [](float value) { return value > 0.01f; });
  ASSERT_NE(first, heard.end()) << "nothing was heard";
  const auto start = static_cast<std::size_t>(first - heard.begin());
  // Two seconds: past several seams.
  ASSERT_GT(heard.size(), start + 2 * kSampleRate);
  std::size_t wrong = 0;
  for (std::size_t i = 0; i < 2 * kSampleRate; ++i) {
    wrong += std::abs(heard[start + i] - Ramp::Value(i % Ramp::kFrames)) > 0.001f;
  }
  EXPECT_EQ(wrong, 0u);
  EXPECT_GE(*streams, 4)
      << "each round of the loop, and the second playing, has a stream of its own";
}

TEST(SoundDevice, AStreamedClipStartsWhereItIsToldAndNoLaterThanItsTimeHasReached) {
  constexpr float kFrom = 0.25f;
  const AudioClip ramp =
      AudioClip::Streamed("ramp", static_cast<float>(Ramp::kFrames) / kSampleRate,
                          [](float, float from) -> std::unique_ptr<SampleStream> {
                            auto stream = std::make_unique<Ramp>();
                            stream->Next(static_cast<std::size_t>(from * kSampleRate));
                            return stream;
                          });
  constexpr std::size_t kFaded = 4096;
  const std::vector<float> heard = Heard([&](SoundDevice& device) {
    ASSERT_TRUE(device.Prepare(ramp, kFrom)) << "made as it starts";
    const std::optional<SoundDevice::Channel> channel = device.Start(ramp, {}, kFrom);
    ASSERT_TRUE(channel);
    for (int frame = 0; frame < 30; ++frame) {
      device.Adjust(*channel, {});
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
  });
  const auto first = std::ranges::find_if(heard, [](float value) { return value > 0.01f; });
  ASSERT_NE(first, heard.end()) << "nothing was heard";
  const auto start = static_cast<std::size_t>(first - heard.begin()) + kFaded;
  ASSERT_GT(heard.size(), start + kSampleRate / 8);
  // Where the ramp had got to, past the first moments in which it may come in gently.
  const auto reached =
      static_cast<std::size_t>(std::lround((heard[start] - 0.05f) / 0.9f * Ramp::kFrames));
  EXPECT_GE(reached, kFrom * kSampleRate + kFaded - 2);
  EXPECT_LT(reached, kFrom * kSampleRate + kFaded + kSampleRate / 5) << "it came in late";
  std::size_t wrong = 0;
  for (std::size_t i = 0; i < kSampleRate / 8; ++i) {
    wrong += std::abs(heard[start + i] - Ramp::Value(reached + i)) > 0.001f;
  }
  EXPECT_EQ(wrong, 0u);
}

}  // namespace
}  // namespace dunholt
