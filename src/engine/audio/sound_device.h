// The sound card, through OpenAL: clips are rendered into buffers in the background and played on
// a fixed number of channels.
#pragma once

#include <memory>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

namespace dunholt {

class SoundDevice {
 public:
  using Channel = unsigned;
  struct Settings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    // Where the sound comes from, as the listener sees it; zero for all around.
    Vec3 direction = kZero;
  };

  // Null when the machine has no sound device.
  static std::unique_ptr<SoundDevice> Open();
  virtual ~SoundDevice() = default;

  // Whether the clip can be played now. The first call sets its rendering going.
  virtual bool Prepare(const AudioClip& clip) = 0;
  // Plays a prepared clip; empty when every channel is taken.
  virtual std::optional<Channel> Start(const AudioClip& clip, const Settings& settings) = 0;
  virtual void Adjust(Channel channel, const Settings& settings) = 0;
  virtual void SetPaused(Channel channel, bool paused) = 0;
  // Stops the channel and gives it back.
  virtual void Release(Channel channel) = 0;
};

}  // namespace dunholt
