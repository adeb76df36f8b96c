// A sound that can be played. Its samples come from a recipe that runs only when they are first
// needed, so a launch pays nothing for sounds and a run without a sound device never makes any.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dunholt {

inline constexpr int kSampleRate = 44100;

// Samples in -1..1; the channels of a frame lie side by side.
struct Samples {
  int channels = 1;
  std::vector<float> values;

  std::size_t Frames() const { return values.size() / channels; }
  float Duration() const { return static_cast<float>(Frames()) / kSampleRate; }
};

// A clip's samples from its beginning, a piece at a time.
class SampleStream {
 public:
  virtual ~SampleStream() = default;
  // The next `frames` or, at the clip's end, fewer.
  virtual Samples Next(std::size_t frames) = 0;
};

// A handle: copies name the same clip, and a default one names none.
class AudioClip {
 public:
  // These run on a thread of their own, so they must touch nothing of the game.
  using Recipe = std::function<Samples(float seconds)>;
  // For a clip too long to be held whole: a new stream each time it is played, which begins
  // `from` seconds into the clip.
  using Streamer = std::function<std::unique_ptr<SampleStream>(float seconds, float from)>;

  AudioClip() = default;
  // The recipe is asked for a sound that lasts `seconds`.
  AudioClip(std::string name, float seconds, Recipe recipe);
  static AudioClip Streamed(std::string name, float seconds, Streamer streamer);
  // The clip that is filed under a path; none when there is no such clip.
  static AudioClip Find(std::string_view path);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const AudioClip&) const = default;

  // These throw for a handle that names no clip.
  const std::string& Name() const;
  float Length() const;
  // The whole sound; a streamed clip's pieces joined.
  Samples Render() const;
  bool Streams() const;
  // Only for a clip that streams.
  std::unique_ptr<SampleStream> Stream(float from = 0) const;

 private:
  struct Data;

  const Data& Checked() const;

  std::shared_ptr<const Data> data_;
};

// Registers every clip below a folder such as "Sounds/". `find` gets the rest of the path.
struct ClipFolder {
  ClipFolder(std::string folder, std::function<AudioClip(std::string_view name)> find);
};

}  // namespace dunholt
