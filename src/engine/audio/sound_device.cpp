#include "engine/audio/sound_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/background.h"
#include "engine/core/log.h"

namespace dunholt {
namespace {

constexpr int kChannelCount = 48;
// A streamed clip is rendered in pieces of this many frames, a few queued ahead of what is heard.
constexpr std::size_t kPieceFrames = kSampleRate / 2;
constexpr int kQueuedPieces = 4;
// OpenAL cuts a stopped sound off where it is, which clicks; a fall of the gain to nothing does
// not, because OpenAL spreads a change of gain over a few milliseconds.
constexpr auto kFadeOut = std::chrono::milliseconds(50);

using Pcm = std::vector<std::int16_t>;

Pcm PcmOf(const Samples& samples) {
  Pcm pcm(samples.values.size());
  std::ranges::transform(samples.values, pcm.begin(), [](float value) {
    return static_cast<std::int16_t>(std::clamp(value, -1.f, 1.f) * INT16_MAX);
  });
  return pcm;
}

void Fill(ALuint buffer, const Pcm& pcm, int channels) {
  alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
               static_cast<ALsizei>(pcm.size() * sizeof pcm[0]), kSampleRate);
}

ALuint Upload(Samples samples) {
  const Pcm pcm = PcmOf(samples);
  // Drop one copy before OpenAL makes another.
  samples.values = std::vector<float>();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  Fill(buffer, pcm, samples.channels);
  return buffer;
}

struct Piece {
  int channels = 1;
  Pcm pcm;
};

// Where a streamed clip has got to. Only jobs of the maker touch it, one at a time.
class Feed {
 public:
  Feed(AudioClip clip, float from) : clip_(std::move(clip)), stream_(clip_.Stream(from)) {}

  // A loop goes on at its beginning within the same piece, which keeps the seam seamless.
  Piece Next(bool loop) {
    Samples samples = stream_->Next(kPieceFrames);
    while (loop && samples.Frames() < kPieceFrames) {
      stream_ = clip_.Stream();
      const Samples more = stream_->Next(kPieceFrames - samples.Frames());
      if (more.Frames() == 0) break;
      samples.values.insert(samples.values.end(), more.values.begin(), more.values.end());
    }
    return {samples.channels, PcmOf(samples)};
  }

 private:
  AudioClip clip_;
  std::unique_ptr<SampleStream> stream_;
};

// The first pieces of a streamed clip, ready to be heard at once.
struct Opening {
  std::shared_ptr<Feed> feed;
  std::vector<Piece> pieces;
};

Opening MakeOpening(const AudioClip& clip, float from) {
  Opening opening{std::make_shared<Feed>(clip, from), {}};
  for (int i = 0; i < kQueuedPieces; ++i) {
    Piece piece = opening.feed->Next(false);
    if (piece.pcm.empty()) break;
    opening.pieces.push_back(std::move(piece));
  }
  return opening;
}

// Runs jobs on one thread, in the order of asking: the rendering of clips into OpenAL buffers,
// and of the pieces of streamed ones.
class BufferMaker {
 public:
  template <class Job>
  auto Order(Job job) {
    using Result = decltype(job());
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
    auto result = task->get_future();
    const std::lock_guard lock(mutex_);
    jobs_.emplace_back([task] { (*task)(); });
    wake_.notify_one();
    return result;
  }

 private:
  void Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
      std::function<void()> job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      job();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::function<void()>> jobs_;
  std::jthread worker_{[this](const std::stop_token& stop) { Work(stop); }};
};

// For what only the ears notice. When a clip is ready decides when its voice begins, which the game
// sees, so Prepare waits as Background does.
template <class Future>
bool IsReady(const Future& future) {
  return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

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
    for (auto& [channel, stream] : streams_) alDeleteBuffers(kQueuedPieces, stream.buffers.data());
    for (Entry& entry : entries_) {
      if (!entry.pending.valid()) continue;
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

  bool Prepare(const AudioClip& clip, float from) override {
    Entry& entry = EntryOf(clip);
    if (clip.Streams()) return from > 0 || PrepareOpening(entry);
    if (!entry.pending.valid()) {
      entry.pending = maker_->Order([clip] { return Upload(clip.Render()); }).share();
    }
    if (!entry.buffer && Background::IsReady(entry.pending)) {
      // A recipe that throws is logged once and plays as silence.
      entry.buffer = AL_NONE;
      Guarded([&] { entry.buffer = entry.pending.get(); });
    }
    return entry.buffer.has_value();
  }

  std::optional<Channel> Start(const AudioClip& clip, const Settings& settings,
                               float from) override {
    Update(false);
    if (idle_.empty()) return std::nullopt;
    const Channel channel = idle_.front();
    idle_.pop_front();
    Entry& entry = EntryOf(clip);
    // A streamed clip that has no opening made for this place plays once its own is made.
    const bool ordered = clip.Streams() && (from > 0 || !entry.opening);
    if (ordered) {
      OrderStream(channel, clip, from);
    } else if (clip.Streams()) {
      StartStream(channel, std::exchange(entry.opening, std::nullopt));
    } else {
      alSourcei(channel, AL_BUFFER, static_cast<ALint>(entry.buffer.value()));
      if (from > 0) alSourcef(channel, AL_SEC_OFFSET, std::fmod(from, clip.Length()));
    }
    Adjust(channel, settings);
    if (!ordered) alSourcePlay(channel);
    return channel;
  }

  void Adjust(Channel channel, const Settings& settings) override {
    Update(false);
    alSourcef(channel, AL_GAIN, settings.gain);
    alSourcef(channel, AL_PITCH, settings.pitch);
    // OpenAL looks along -z.
    const Vec3 direction = settings.direction;
    alSource3f(channel, AL_POSITION, direction.x, direction.y, -direction.z);
    const auto stream = streams_.find(channel);
    if (stream == streams_.end()) {
      alSourcei(channel, AL_LOOPING, settings.loop);
      return;
    }
    // A stream loops by its pieces: OpenAL would repeat only those queued.
    alSourcei(channel, AL_LOOPING, AL_FALSE);
    stream->second.loop = settings.loop;
    stream->second.pitch = settings.pitch;
    Refill(channel, stream->second);
  }

  // OpenAL also cuts a paused sound off where it is, so a pause falls silent first.
  void SetPaused(Channel channel, bool paused) override {
    const auto pausing = std::ranges::find(pausing_, channel, &Fading::channel);
    ALint state = AL_STOPPED;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    if (paused) {
      if (state != AL_PLAYING || pausing != pausing_.end()) return;
      alSourcef(channel, AL_GAIN, 0);
      pausing_.push_back({channel, std::chrono::steady_clock::now() + kFadeOut});
      return;
    }
    // Either it never stopped or it was held at silence; the next Adjust raises its gain.
    if (pausing != pausing_.end()) pausing_.erase(pausing);
    if (state == AL_PAUSED) alSourcePlay(channel);
  }

  void Update(bool waitForPauses) override {
    if (waitForPauses && !pausing_.empty()) std::this_thread::sleep_until(pausing_.back().silent);
    const auto now = std::chrono::steady_clock::now();
    while (!pausing_.empty() && pausing_.front().silent <= now) {
      alSourcePause(pausing_.front().channel);
      pausing_.pop_front();
    }
    Recycle(now);
  }

  void Release(Channel channel) override {
    std::erase_if(pausing_, [channel](const Fading& fading) { return fading.channel == channel; });
    alSourcef(channel, AL_GAIN, 0);
    fading_.push_back({channel, std::chrono::steady_clock::now() + kFadeOut});
  }

 private:
  struct Fading {
    ALuint channel;
    std::chrono::steady_clock::time_point silent;
  };

  // A channel that plays a clip piece by piece, through buffers of its own.
  struct Stream {
    // While the first pieces are made: they and the time they were asked for.
    std::optional<std::future<Opening>> opening;
    std::chrono::steady_clock::time_point asked;
    float pitch = 1;
    std::shared_ptr<Feed> feed;
    std::array<ALuint, kQueuedPieces> buffers{};
    std::vector<ALuint> empty;
    std::optional<std::future<Piece>> next;
    std::optional<Piece> ready;
    bool loop = false;
    bool ended = false;
  };

  struct Entry {
    AudioClip clip;
    std::shared_future<ALuint> pending;
    std::optional<ALuint> buffer;
    // For a streamed clip: the opening of its next playing.
    std::optional<std::future<Opening>> ordered;
    std::optional<Opening> opening;
  };

  // Stops the channels that have faded out, and gives them back with all that they held.
  void Recycle(std::chrono::steady_clock::time_point now) {
    while (!fading_.empty() && fading_.front().silent <= now) {
      const ALuint channel = fading_.front().channel;
      alSourceStop(channel);
      alSourcei(channel, AL_BUFFER, AL_NONE);
      if (const auto stream = streams_.find(channel); stream != streams_.end()) {
        alDeleteBuffers(kQueuedPieces, stream->second.buffers.data());
        // A piece still being made is dropped by the maker when it is done.
        streams_.erase(stream);
      }
      idle_.push_back(channel);
      fading_.pop_front();
    }
  }

  // The opening is made in the background, so that a playing starts with sound.
  bool PrepareOpening(Entry& entry) {
    if (entry.opening) return true;
    if (!entry.ordered) {
      entry.ordered = maker_->Order([clip = entry.clip] { return MakeOpening(clip, 0); });
    }
    if (!Background::IsReady(*entry.ordered)) return false;
    // A clip that cannot be made is logged and plays as silence.
    entry.opening.emplace();
    Guarded([&] { entry.opening = entry.ordered->get(); });
    entry.ordered.reset();
    return true;
  }

  Stream& NewStream(Channel channel) {
    Stream& stream = streams_[channel];
    alGenBuffers(kQueuedPieces, stream.buffers.data());
    stream.empty.assign(stream.buffers.begin(), stream.buffers.end());
    return stream;
  }

  void StartStream(Channel channel, std::optional<Opening> opening) {
    QueueOpening(channel, NewStream(channel), std::move(opening));
  }

  void OrderStream(Channel channel, const AudioClip& clip, float from) {
    Stream& stream = NewStream(channel);
    stream.opening = maker_->Order([clip, from] { return MakeOpening(clip, from); });
    stream.asked = std::chrono::steady_clock::now();
  }

  // Plays an opening that was made for the channel, without the part that is already past.
  void PlayOpening(Channel channel, Stream& stream) {
    std::optional<Opening> opening;
    // A clip that cannot be made is logged and plays as silence.
    Guarded([&] { opening = stream.opening->get(); });
    stream.opening.reset();
    QueueOpening(channel, stream, std::move(opening));
    const std::chrono::duration<float> late = std::chrono::steady_clock::now() - stream.asked;
    const auto past = static_cast<ALint>(late.count() * stream.pitch * kSampleRate);
    ALint queued = 0;
    alGetSourcei(channel, AL_BUFFERS_QUEUED, &queued);
    if (past < queued * static_cast<ALint>(kPieceFrames))
      alSourcei(channel, AL_SAMPLE_OFFSET, past);
    alSourcePlay(channel);
  }

  void QueueOpening(Channel channel, Stream& stream, std::optional<Opening> opening) {
    if (!opening || !opening->feed) {
      stream.ended = true;
      return;
    }
    stream.feed = std::move(opening->feed);
    for (const Piece& piece : opening->pieces) Queue(channel, stream, piece);
  }

  void Queue(Channel channel, Stream& stream, const Piece& piece) {
    if (piece.pcm.empty()) {
      stream.ended = true;
      return;
    }
    ALuint buffer = stream.empty.back();
    stream.empty.pop_back();
    Fill(buffer, piece.pcm, piece.channels);
    alSourceQueueBuffers(channel, 1, &buffer);
  }

  // Gives the buffers that have been heard the next pieces, and keeps one piece in the making.
  void Refill(Channel channel, Stream& stream) {
    if (stream.opening) {
      if (IsReady(*stream.opening)) PlayOpening(channel, stream);
      return;
    }
    ALint heard = 0;
    alGetSourcei(channel, AL_BUFFERS_PROCESSED, &heard);
    for (; heard > 0; --heard) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(channel, 1, &buffer);
      stream.empty.push_back(buffer);
    }
    if (stream.next && IsReady(*stream.next)) {
      // A piece that cannot be made ends the stream, logged.
      stream.ended = true;
      Guarded([&] {
        stream.ready = stream.next->get();
        stream.ended = false;
      });
      stream.next.reset();
    }
    if (stream.ready && !stream.empty.empty()) {
      Queue(channel, stream, *stream.ready);
      stream.ready.reset();
      // A channel that ran dry while a piece was late goes on where it stopped.
      ALint state = AL_STOPPED;
      alGetSourcei(channel, AL_SOURCE_STATE, &state);
      if (state == AL_STOPPED && !stream.ended) alSourcePlay(channel);
    }
    if (!stream.next && !stream.ready && !stream.ended) {
      stream.next =
          maker_->Order([feed = stream.feed, loop = stream.loop] { return feed->Next(loop); });
    }
  }

  Entry& EntryOf(const AudioClip& clip) {
    const auto found = std::ranges::find(entries_, clip, &Entry::clip);
    if (found != entries_.end()) return *found;
    return entries_.emplace_back(Entry{.clip = clip});
  }

  ALCdevice* device_;
  ALCcontext* context_;
  std::array<ALuint, kChannelCount> channels_{};
  std::deque<ALuint> idle_;
  std::deque<Fading> fading_;
  std::deque<Fading> pausing_;
  std::vector<Entry> entries_;
  std::map<Channel, Stream> streams_;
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
