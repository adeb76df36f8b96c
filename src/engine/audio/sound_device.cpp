#include "engine/audio/sound_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "engine/core/log.h"

namespace dunholt {
namespace {

constexpr int kChannelCount = 48;
// OpenAL cuts a stopped sound off where it is, which clicks; a fall of the gain to nothing does
// not, because OpenAL spreads a change of gain over a few milliseconds.
constexpr auto kFadeOut = std::chrono::milliseconds(50);

// Renders clips into OpenAL buffers on one thread, in the order of asking.
class BufferMaker {
 public:
  std::shared_future<ALuint> Order(AudioClip clip) {
    std::packaged_task<ALuint()> job([clip = std::move(clip)] { return Upload(clip.Render()); });
    std::shared_future<ALuint> buffer = job.get_future().share();
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    wake_.notify_one();
    return buffer;
  }

 private:
  static ALuint Upload(Samples samples) {
    std::vector<std::int16_t> pcm(samples.values.size());
    std::ranges::transform(samples.values, pcm.begin(), [](float value) {
      return static_cast<std::int16_t>(std::clamp(value, -1.f, 1.f) * INT16_MAX);
    });
    // A tune is tens of megabytes: drop one copy before OpenAL makes another.
    samples.values = std::vector<float>();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof pcm[0]), kSampleRate);
    return buffer;
  }

  void Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
      std::packaged_task<ALuint()> job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      job();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::packaged_task<ALuint()>> jobs_;
  std::jthread worker_{[this](const std::stop_token& stop) { Work(stop); }};
};

class OpenAlDevice final : public SoundDevice {
 public:
  OpenAlDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    // Sources work out their own loudness over distance; OpenAL only places them.
    alDistanceModel(AL_NONE);
    alGenSources(kChannelCount, channels_.data());
    idle_.assign(channels_.begin(), channels_.end());
    for (const ALuint channel : channels_) alSourcei(channel, AL_SOURCE_RELATIVE, AL_TRUE);
  }

  ~OpenAlDevice() override {
    maker_.reset();
    alDeleteSources(kChannelCount, channels_.data());
    for (const Entry& entry : entries_) {
      // Jobs that never ran end in a broken promise, which matters to nobody now.
      try {
        alDeleteBuffers(1, &entry.pending.get());
      } catch (const std::exception&) {
      }
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  bool Prepare(const AudioClip& clip) override {
    Entry& entry = EntryOf(clip);
    if (!entry.buffer &&
        entry.pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      // A recipe that throws is logged once and plays as silence.
      entry.buffer = AL_NONE;
      Guarded([&] { entry.buffer = entry.pending.get(); });
    }
    return entry.buffer.has_value();
  }

  std::optional<Channel> Start(const AudioClip& clip, const Settings& settings) override {
    Recycle();
    if (idle_.empty()) return std::nullopt;
    const Channel channel = idle_.front();
    idle_.pop_front();
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(EntryOf(clip).buffer.value()));
    Adjust(channel, settings);
    alSourcePlay(channel);
    return channel;
  }

  void Adjust(Channel channel, const Settings& settings) override {
    Recycle();
    alSourcef(channel, AL_GAIN, settings.gain);
    alSourcef(channel, AL_PITCH, settings.pitch);
    alSourcei(channel, AL_LOOPING, settings.loop);
    // OpenAL looks along -z.
    const Vec3 direction = settings.direction;
    alSource3f(channel, AL_POSITION, direction.x, direction.y, -direction.z);
  }

  void SetPaused(Channel channel, bool paused) override {
    ALint state = AL_STOPPED;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    if (paused && state == AL_PLAYING) alSourcePause(channel);
    if (!paused && state == AL_PAUSED) alSourcePlay(channel);
  }

  void Release(Channel channel) override {
    alSourcef(channel, AL_GAIN, 0);
    fading_.push_back({channel, std::chrono::steady_clock::now() + kFadeOut});
  }

 private:
  struct Fading {
    ALuint channel;
    std::chrono::steady_clock::time_point silent;
  };

  // Stops the channels that have faded out, and gives them back.
  void Recycle() {
    const auto now = std::chrono::steady_clock::now();
    while (!fading_.empty() && fading_.front().silent <= now) {
      alSourceStop(fading_.front().channel);
      idle_.push_back(fading_.front().channel);
      fading_.pop_front();
    }
  }

  struct Entry {
    AudioClip clip;
    std::shared_future<ALuint> pending;
    std::optional<ALuint> buffer;
  };

  Entry& EntryOf(const AudioClip& clip) {
    const auto found = std::ranges::find(entries_, clip, &Entry::clip);
    if (found != entries_.end()) return *found;
    return entries_.emplace_back(Entry{clip, maker_->Order(clip)});
  }

  ALCdevice* device_;
  ALCcontext* context_;
  std::array<ALuint, kChannelCount> channels_{};
  std::deque<ALuint> idle_;
  std::deque<Fading> fading_;
  std::vector<Entry> entries_;
  std::optional<BufferMaker> maker_{std::in_place};
};

// Without a sound card the system's libraries print a screenful; the caller says it in one line.
ALCdevice* OpenQuietly() {
  const int errorStream = dup(STDERR_FILENO);
  const int sink = open("/dev/null", O_WRONLY);
  if (errorStream >= 0) dup2(sink, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  dup2(errorStream, STDERR_FILENO);
  close(errorStream);
  close(sink);
  return device;
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open() {
  ALCdevice* device = OpenQuietly();
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  alcMakeContextCurrent(context);
  return std::make_unique<OpenAlDevice>(device, context);
}

}  // namespace dunholt
