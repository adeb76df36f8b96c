#include "framework/audio/button_sounds.h"

#include "engine/ui/controls.h"
#include "framework/audio/audio_manager.h"

namespace dunholt {
namespace {

// A scene without an audio manager would otherwise throw at every click.
void PlayIfAudible(std::string_view key) {
  if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlayOneShot(key);
}

}  // namespace

void ClickSound::Created() {
  // A button has one voice: a sound that is added later replaces the one that the kit gave it.
  const auto hasLaterSound = [this] {
    const ClickSound* last = nullptr;
    for (const auto& component : Object().Components()) {
      if (const auto* sound = dynamic_cast<const ClickSound*>(component.get())) last = sound;
    }
    return last != this;
  };
  if (hasLaterSound()) return;
  Get<Button>()->onClick.Subscribe(*this, [this] { PlayIfAudible(Key()); });
}

void Sounder::PlaySound() { PlayIfAudible(soundName); }

void Sounder::Shown() {
  if (playOnEnable) PlaySound();
}

}  // namespace dunholt
