#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/sound_device.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace dunholt {
namespace {

constexpr float kLowestPitch = 0.01f;

// One clip that is sounding, or paused.
struct Voice {
  Ref<AudioSource> source;
  AudioClip clip;
  bool isOneShot = false;
  float volumeScale = 1;
  float position = 0;
  bool paused = false;
  // Whether its time runs: from when it is first heard, or from its start if that is silent.
  bool begun = false;
  // Only while it can be heard: a silent voice keeps its time without the device.
  std::optional<SoundDevice::Channel> channel;

  bool Loops() const { return !isOneShot && source->loop; }
  float Pitch() const { return std::max(source->pitch, kLowestPitch); }
};

class Mixer final : public System {
 public:
  std::unique_ptr<SoundDevice> device;
  std::vector<Voice> voices;
  std::vector<Ref<AudioListener>> listeners;
  Event<const PlayedSound&> played;

  void Start(Voice voice) {
    const PlayedSound sound{voice.clip.Name(), voice.source->volume * voice.volumeScale,
                            voice.Loops()};
    voices.push_back(std::move(voice));
    played.Raise(sound);
  }

  template <class Predicate>
  void StopIf(Predicate ends) {
    std::erase_if(voices, [&](const Voice& voice) {
      if (!ends(voice)) return false;
      if (voice.channel) device->Release(*voice.channel);
      return true;
    });
  }

  void SetSuspended(bool suspended) {
    suspended_ = suspended;
    for (const Voice& voice : voices) ApplyPause(voice);
    // The application may be stopped once it is in the background: it goes silent first.
    if (device && suspended) device->Update(true);
  }

  void ApplyPause(const Voice& voice) {
    if (voice.channel) device->SetPaused(*voice.channel, voice.paused || suspended_);
  }

  // The point as the listener sees it.
  Vec3 FromListener(Vec3 point) const {
    if (listeners.empty()) return point;
    const SceneObject& ears = listeners.back()->Object();
    return glm::inverse(ears.Rotation()) * (point - ears.Position());
  }

  void Run(Phase phase) override {
    if (phase != Phase::Output || suspended_) return;
    StopIf([](const Voice& voice) {
      return !voice.source || (!voice.Loops() && voice.position >= voice.clip.Length());
    });
    for (Voice& voice : voices) {
      if (!voice.paused) Advance(voice);
    }
    if (device) device->Update();
  }

 private:
  void Advance(Voice& voice) {
    if (device && !Reach(voice)) return;
    voice.begun = true;
    voice.position += Time::RealDelta() * voice.Pitch();
    if (voice.Loops()) voice.position = Repeat(voice.position, voice.clip.Length());
  }

  // Gives the device what can be heard, and takes from it what cannot. False while a voice waits
  // for its beginning.
  bool Reach(Voice& voice) {
    const SoundDevice::Settings settings = SettingsOf(voice);
    if (settings.gain <= 0) {
      if (voice.channel) device->Release(*std::exchange(voice.channel, std::nullopt));
      return true;
    }
    if (voice.channel) {
      device->Adjust(*voice.channel, settings);
      return true;
    }
    // A clip that is still being rendered starts late rather than without its beginning; one
    // whose time runs already comes in at its place when it is ready.
    if (!device->Prepare(voice.clip, voice.position)) return voice.begun;
    voice.channel = device->Start(voice.clip, settings, voice.position);
    // Its time runs from the next frame, also when every channel was taken.
    return std::exchange(voice.begun, true);
  }

  SoundDevice::Settings SettingsOf(const Voice& voice) const {
    const AudioSource& source = *voice.source;
    return {.gain = Clamp01(source.volume) * voice.volumeScale * source.Audibility(),
            .pitch = voice.Pitch(),
            .loop = voice.Loops(),
            .direction = source.spatial ? FromListener(source.Object().Position()) : kZero};
  }

  bool suspended_ = false;
};

Mixer& TheMixer() { return World::Use<Mixer>(); }

bool IsMainVoiceOf(const Voice& voice, const AudioSource& source) {
  return voice.source.Pointer() == &source && !voice.isOneShot;
}

}  // namespace

void AudioSource::Play() {
  if (!IsShown() || !clip) return;
  Mixer& mixer = TheMixer();
  const auto isMain = [this](const Voice& voice) { return IsMainVoiceOf(voice, *this); };
  const auto main = std::ranges::find_if(mixer.voices, isMain);
  if (main != mixer.voices.end() && main->paused && main->clip == clip) {
    main->paused = false;
    mixer.ApplyPause(*main);
    return;
  }
  mixer.StopIf(isMain);
  mixer.Start({.source = *this, .clip = clip});
}

void AudioSource::Pause() {
  Mixer& mixer = TheMixer();
  for (Voice& voice : mixer.voices) {
    if (!IsMainVoiceOf(voice, *this)) continue;
    voice.paused = true;
    mixer.ApplyPause(voice);
  }
}

void AudioSource::Stop() {
  TheMixer().StopIf([this](const Voice& voice) { return voice.source.Pointer() == this; });
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
  if (!IsShown() || !shot) return;
  TheMixer().Start({.source = *this, .clip = shot, .isOneShot = true, .volumeScale = volumeScale});
}

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(TheMixer().voices, [this](const Voice& voice) {
    return voice.source.Pointer() == this && !voice.paused;
  });
}

float AudioSource::Audibility() const {
  if (!spatial) return 1;
  const float distance = glm::length(TheMixer().FromListener(Object().Position()));
  const float nearness = 1 - InverseLerp(minDistance, maxDistance, distance);
  return nearness * nearness;
}

void AudioSource::Shown() {
  if (playOnShown) Play();
}

void AudioSource::Hidden() { Stop(); }

void AudioListener::Shown() { TheMixer().listeners.push_back(*this); }
void AudioListener::Hidden() { std::erase(TheMixer().listeners, Ref<AudioListener>(*this)); }

void Audio::OpenDevice() {
  Mixer& mixer = TheMixer();
  if (!mixer.device) mixer.device = SoundDevice::Open();
  if (!mixer.device) Log::Warning("No sound device was found: the game runs silent");
}

void Audio::SetSuspended(bool suspended) { TheMixer().SetSuspended(suspended); }

void Audio::Prepare(const AudioClip& clip) {
  if (const auto& device = TheMixer().device; device && clip) device->Prepare(clip);
}

Event<const PlayedSound&>& Audio::Played() { return TheMixer().played; }

std::vector<std::string> Audio::Sounding() {
  std::vector<std::string> names;
  for (const Voice& voice : TheMixer().voices) {
    if (!voice.paused) names.push_back(voice.clip.Name());
  }
  return names;
}

}  // namespace dunholt
