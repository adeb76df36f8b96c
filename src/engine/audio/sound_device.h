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

  // Whether the clip can be played now from `from` seconds on. The first call sets its rendering
  // going. A streamed clip is always ready part of the way through: Start makes its pieces.
  virtual bool Prepare(const AudioClip& clip, float from = 0) = 0;
  // Plays a prepared clip from `from` seconds on; empty when every channel is taken. A streamed
  // clip whose opening is not ready is heard once its first pieces are made, at the place it
  // has reached by then.
  virtual std::optional<Channel> Start(const AudioClip& clip, const Settings& settings,
                                       float from = 0) = 0;
  virtual void Adjust(Channel channel, const Settings& settings) = 0;
  // A pause falls silent first and holds a moment later; after it the next Adjust brings the
  // sound back up.
  virtual void SetPaused(Channel channel, bool paused) = 0;
  // Holds the channels that have fallen silent since they were paused, and gives back those that
  // have faded out since they were released. With `waitForPauses`, first waits until every
  // channel that is pausing has fallen silent.
  virtual void Update(bool waitForPauses = false) = 0;
  // Stops the channel and gives it back.
  virtual void Release(Channel channel) = 0;
};

}  // namespace dunholt
