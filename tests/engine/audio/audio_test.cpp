/*
 * Tests the audio layer from the sources down to the synthesizer. The fixture steps a world by
 * hand, and without a device playback is pure bookkeeping: clips advance with the frames and are
 * never rendered. Tests that open a device use OpenAL's null driver and wait in real time as well,
 * because samples are made while frames go on. The Synth tests need no world and compare notes,
 * songs and loops with values worked out separately.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/song.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace dunholt {
namespace {

using Names = std::vector<std::string>;

class AudioTest : public testing::Test {
 protected:
  // Only the name and length of such a clip may be used; asking for its samples fails the test.
  static AudioClip NeverRendered(std::string name, float seconds) {
    return {std::move(name), seconds, [](float) {
              ADD_FAILURE() << "rendered without a sound device";
              return Samples();
            }};
  }

  void Run(float seconds) {
    // Fifty frames to the second: Run(1.5f) takes 75 steps, and Run(0.02f) a single one.
    for (int frame = 0; frame < seconds * 50; ++frame) world.Step(0.02f);
  }

  // Members are made in the order they are declared, so the world is there before the source is
  // added under the scene root.
  World world;
  AudioSource& source = Scenes::Root().AddChild("Source").Add<AudioSource>();
};

TEST_F(AudioTest, ClipsEndOnRealTimeAndLoopsGoOn) {
  source.clip = NeverRendered("tune", 1);
  source.loop = true;
  source.Play();
  source.PlayOneShot(NeverRendered("short", 0.5f));
  source.PlayOneShot(NeverRendered("long", 2));
  // Game time stands still from here on, yet the clips must still run out. After 1.5 seconds
  // "short" is over, "long" has half a second left and "tune" is in its second round.
  Time::SetScale(0);
  Run(1.5f);
  EXPECT_EQ(Audio::Sounding(), (Names{"tune", "long"}));
  // The round under way is played out: it ends at 2.0 seconds, as "long" does, and the run stops
  // at 2.1.
  source.loop = false;
  Run(0.6f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, PlayResumesAfterAPauseAndOtherwiseRestarts) {
  source.clip = NeverRendered("tune", 1);
  source.Play();
  Run(0.7f);
  // Play on a clip that is already sounding starts it over. Without that the 1.4 seconds in all
  // would have outlasted it.
  source.Play();
  Run(0.7f);
  EXPECT_EQ(Audio::Sounding(), Names{"tune"});

  source.Pause();
  Run(2);
  EXPECT_FALSE(source.IsPlaying());
  // Resumes at 0.7, so 0.3 seconds are left. Neither the pause nor the suspension uses them up,
  // and the last 0.4 seconds do. A restart here would still be playing at the end.
  source.Play();
  Audio::SetSuspended(true);
  Run(2);
  Audio::SetSuspended(false);
  EXPECT_TRUE(source.IsPlaying());
  Run(0.4f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, AHiddenOrDestroyedSourceIsSilent) {
  source.clip = NeverRendered("tune", 9);
  source.playOnShown = true;
  source.PlayOneShot(source.clip);
  source.Off();
  source.Play();
  EXPECT_EQ(Audio::Sounding(), Names{});
  // Showing the source starts its clip because of playOnShown. The name appears once, so the
  // one-shot cut off by hiding does not come back.
  source.On();
  EXPECT_EQ(Audio::Sounding(), Names{"tune"});
  source.Object().Destroy();
  Run(0.02f);
  EXPECT_EQ(Audio::Sounding(), Names{});
}

TEST_F(AudioTest, ASpatialSourceFadesWithItsDistanceFromTheListener) {
  SceneObject& ears = Scenes::Root().AddChild("Ears", {100, 0, 0}, 90);
  ears.Add<AudioListener>();
  EXPECT_EQ(source.Audibility(), 1);
  source.spatial = true;
  EXPECT_EQ(source.Audibility(), 0);
  // Halfway between the two distances the level is 0.25, the square of one half, and not 0.5.
  source.Object().SetPosition({100, 0, (source.minDistance + source.maxDistance) / 2});
  EXPECT_NEAR(source.Audibility(), 0.25f, 1e-4f);
  source.Object().SetPosition({101, 0, 0});
  EXPECT_EQ(source.Audibility(), 1);
}

TEST_F(AudioTest, WithADeviceFramesGoOnWhileAClipIsRenderedOnce) {
  // The driver has to be chosen before the device is opened, which is when OpenAL reads the
  // variable.
  setenv("ALSOFT_DRIVERS", "null", 1);
  Audio::OpenDevice();
  std::promise<void> go;
  const auto renders = std::make_shared<std::atomic<int>>(0);
  // The render blocks until the test opens the gate. A shared future lets the function be copied,
  // which a plain future in the capture would prevent.
  const AudioClip slow("slow", 0.1f, [renders, gate = go.get_future().share()](float seconds) {
    gate.wait();
    ++*renders;
    return synth::Mix(seconds).Finish();
  });
  // More than the device has channels.
  for (int i = 0; i < 100; ++i) source.PlayOneShot(slow);
  // Ten times the clip's length goes by in frames, but its time must not run out before it has
  // samples.
  Run(1);
  EXPECT_TRUE(source.IsPlaying()) << "it waits for its samples";

  go.set_value();
  for (int i = 0; i < 5000 && source.IsPlaying(); ++i) {
    // The render and the device need real time, which stepping the world does not give them. The
    // loop gives up after about ten seconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Run(0.02f);
  }
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(*renders, 1);
}

// A streamed clip that tells where each of its streams began.
class Listened {
 public:
  AudioClip Clip() {
    return AudioClip::Streamed("listened", 10, [this](float, float from) {
      // A stream may be begun on another thread while the test reads the list, so both sides lock
      // and Starts returns a copy.
      const std::lock_guard lock(mutex_);
      starts_.push_back(from);
      return std::make_unique<Quiet>();
    });
  }
  std::vector<float> Starts() {
    const std::lock_guard lock(mutex_);
    return starts_;
  }

 private:
  struct Quiet final : SampleStream {
    Samples Next(std::size_t frames) override { return {1, std::vector<float>(frames)}; }
  };

  std::mutex mutex_;
  std::vector<float> starts_;
};

TEST_F(AudioTest, ASilentSourceIsNotMadeAndComesInAtItsPlaceWhenItIsHeard) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  Audio::OpenDevice();
  Listened listened;
  source.clip = listened.Clip();
  source.loop = true;
  source.volume = 0;
  source.Play();
  Run(2);
  EXPECT_EQ(listened.Starts(), std::vector<float>{}) << "nobody hears it";
  EXPECT_EQ(Audio::Sounding(), Names{"listened"}) << "it plays on in silence";

  source.volume = 1;
  for (int i = 0; i < 500 && listened.Starts().empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Run(0.02f);
  }
  ASSERT_EQ(listened.Starts().size(), 1u);
  // Two seconds went by in silence. The margin leaves room for the frame of 0.02 in which the
  // stream is begun.
  EXPECT_NEAR(listened.Starts()[0], 2, 0.03f);

  // Silent again, then heard: a new stream at the new place.
  source.volume = 0;
  Run(3);
  source.volume = 0.5f;
  for (int i = 0; i < 500 && listened.Starts().size() < 2; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Run(0.02f);
  }
  ASSERT_EQ(listened.Starts().size(), 2u);
  EXPECT_GT(listened.Starts()[1], 5);
}

TEST(Synth, ANoteHasItsPitch) {
  // One default partial gives a single wave, so the upward zero crossings in one second count its
  // hertz: about 233 for Bb3.
  const Samples note = synth::Note({.partials = {{}}, .release = 0}, "Bb3", 1);
  int rises = 0;
  for (std::size_t i = 1; i < note.values.size(); ++i) {
    rises += note.values[i - 1] < 0 && note.values[i] >= 0;
  }
  EXPECT_NEAR(rises, 233, 1);
}

TEST(Synth, ASongPlaysTheKeysThatItsStepsMeanAndRefusesWhatIsMiswritten) {
  std::vector<int> keys;
  // Turns the frequency asked for back into a key number, where 440 Hz is 69 and each semitone
  // adds 1. It returns no samples, since only the keys matter.
  const synth::Instrument recorder{[&](float hertz, float) {
    keys.push_back(RoundToInt(69 + 12 * std::log2(hertz / 440)));
    return Samples();
  }};
  const auto play = [&](std::string_view chords, std::string_view steps) {
    keys.clear();
    synth::SongClip(
        "song",
        {.beatsPerMinute = 600, .stepsPerBeat = 1, .sections = {{chords, {{&recorder, steps}}}}})
        .Render();
    return keys;
  };
  // Numbers are degrees of the chord: 1, 3 and 7 of Dm7 are D, F and C, or 62, 65 and 72. A note
  // name such as F#5 is taken as it stands.
  EXPECT_EQ(play("Dm7", "1 3 7 F#5"), (std::vector{62, 65, 72, 78}));
  EXPECT_EQ(play("G7", "x - . ."), (std::vector{62, 65, 67, 71}));
  EXPECT_EQ(play("C,Eb G", "1 . 1 >"), (std::vector{60, 63, 70, 67, 59}));

  // In turn: a bar one step short, a note that does not exist, an unknown chord, and three chords
  // against a pattern of two bars.
  EXPECT_THROW(play("C", "1 3 5"), std::runtime_error);
  EXPECT_THROW(play("C", "1 3 5 H4"), std::runtime_error);
  EXPECT_THROW(play("Cwhat", "1 3 5 8"), std::runtime_error);
  EXPECT_THROW(play("C C C", "1 . . . | 3 . . ."), std::runtime_error);
}

TEST(Synth, ALoopMadeInPiecesIsTheLoopMadeWhole) {
  // Sounds that come round past the end, one longer than the loop itself, and a room whose lead-in
  // is longer too.
  const Samples hum =
      synth::Note({.partials = {{.level = 1}, {.ratio = 3, .level = 0.3f}}}, "A3", 0.4f);
  const Samples ping = synth::Note({.partials = {{.ring = 0.3f}}}, "E6");
  const Samples drone = synth::Note({.partials = {{}}}, "C3", 1.6f);
  const std::vector<const Samples*> sounds{&hum, &ping, &drone};
  const float seconds = 1.1f;
  for (const int channels : {1, 2}) {
    synth::Mix whole(seconds, synth::Mix::Ending::Loop, channels);
    whole.Add(0, hum, 0.7f, -0.4f).Add(0.93f, ping, 1, 0.8f).Add(0.3f, drone, 0.5f).Add(1.05f, hum);
    const Samples expected = whole.Room(0.4f, 0.7f).Finish(-20);

    int made = 0;
    // Sounds are known by index and fetched through this function when needed; Add is told only
    // their length.
    synth::LoopMix loop(seconds, channels, [&](std::size_t sound) {
      ++made;
      return *sounds[sound];
    });
    const auto add = [&](float at, std::size_t sound, float level, float pan) {
      loop.Add(at, sound, sounds[sound]->Frames(), level, pan);
    };
    add(0, 0, 0.7f, -0.4f);
    add(0.93f, 1, 1, 0.8f);
    add(0.3f, 2, 0.5f, 0);
    add(1.05f, 0, 1, 0);
    loop.Room(0.4f, 0.7f);
    // The gain is measured over the finished arrangement, so all sounds and the room must be in
    // place first.
    loop.Finish(loop.MeasureGain(-20));
    synth::LoopMix::Reading reading(loop);
    std::vector<float> pieces;
    // Uneven sizes put the joins at awkward places. The request for 100000 runs past the end and
    // is cut short, and the 5 after it must add nothing.
    for (const std::size_t frames : {1, 440, 441, 7000, 20000, 100000, 5}) {
      const Samples piece = reading.Next(frames);
      EXPECT_EQ(piece.channels, channels);
      pieces.insert(pieces.end(), piece.values.begin(), piece.values.end());
    }
    // Exact equality: the size of the pieces may not change even the rounding.
    EXPECT_EQ(pieces, expected.values) << channels << " channels";
    EXPECT_GT(made, 3) << "sounds are made as they are heard";

    // Begun part of the way through, in the room's echo of what came before, the end included.
    for (const std::size_t from : {100, 30000}) {
      const Samples rest = synth::LoopMix::Reading(loop, from).Next(100000);
      ASSERT_EQ(rest.values.size(), expected.values.size() - from * channels);
      float worst = 0;
      for (std::size_t i = 0; i < rest.values.size(); ++i) {
        // Positions count frames while the values are interleaved, hence the factor of channels. A
        // start in the middle only has to come close, not match exactly.
        worst = std::max(worst, std::abs(rest.values[i] - expected.values[from * channels + i]));
      }
      EXPECT_LT(worst, 1e-4f) << "from frame " << from << ", " << channels << " channels";
    }
  }
}

}  // namespace
}  // namespace dunholt
