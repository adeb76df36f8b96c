// The scene objects through which the sounds are played.
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "framework/audio/audio_manager.h"

namespace dunholt {
namespace {

constexpr float kSprayVolume = 0.35f;

AudioSource& AddLoop(SceneObject& parent, const char* name, AudioClip clip, float volume) {
  auto& source = parent.AddChild(name).Add<AudioSource>();
  source.clip = std::move(clip);
  source.loop = true;
  source.volume = volume;
  return source;
}

}  // namespace

void AddAudioManager(SceneObject& scene) {
  scene.BuildChild("AudioManager", [](SceneObject& object) {
    auto& manager = object.Add<AudioManager>(sounds::Effects());
    manager.sfxSource = object.AddChild("Effects").Add<AudioSource>();
    manager.SparySource = AddLoop(object, "Spray", sounds::SprayLoop(), kSprayVolume);
    manager.security = AddLoop(object, "GateAlarm", sounds::GateAlarmLoop(), 1);
  });
}

void AddMusicManager(SceneObject& scene) {
  scene.BuildChild("MusicManager", [](SceneObject& object) {
    auto& manager = object.Add<MusicManager>();
    manager.bgMusics = sounds::BackgroundMusic();
    manager.audioSource = AddLoop(object, "BackgroundMusic", {}, 0);
    manager.audioSource_Dance = AddLoop(object, "DanceMusic", sounds::DanceMusic(), 0);
  });
}

}  // namespace dunholt
