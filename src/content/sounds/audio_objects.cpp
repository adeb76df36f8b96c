// The scene objects through which the sounds are played.
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "framework/audio/audio_manager.h"

namespace dunholt {
namespace {

// Used both for the scene's source and for the list of clips, so that the spray is listed at the
// volume it is played at.
constexpr float kSprayVolume = 0.35f;

// Puts a looping source on a new child of the parent, which holds it; the returned reference is
// for wiring it into a manager.
AudioSource& AddLoop(SceneObject& parent, const char* name, AudioClip clip, float volume) {
  auto& source = parent.AddChild(name).Add<AudioSource>();
  source.clip = std::move(clip);
  source.loop = true;
  source.volume = volume;
  return source;
}

}  // namespace

std::vector<sounds::Heard> sounds::EveryClip() {
  std::vector<Heard> clips;
  for (const SoundPice& effect : Effects().pices) {
    // A single clip is wrapped in a list of one, so the loop below serves both kinds of effect.
    const std::vector<AudioClip> variants =
        effect.useRandom ? effect.randomClips : std::vector{effect.clip};
    for (std::size_t i = 0; i < variants.size(); ++i) {
      // Variants are numbered from 1: the three of "Cash" become Cash_1, Cash_2 and Cash_3, while
      // a lone clip keeps its bare key.
      const std::string suffix = variants.size() == 1 ? "" : "_" + std::to_string(i + 1);
      clips.push_back({effect.keyName + suffix, variants[i], effect.GetVolume()});
    }
  }
  clips.push_back({"Spray", SprayLoop(), kSprayVolume, true});
  clips.push_back({"GateAlarm", GateAlarmLoop(), 1, true});
  for (const AudioClip& tune : BackgroundMusic()) clips.push_back({tune.Name(), tune, 1, true});
  clips.push_back({"PavementShuffle", DanceMusic(), 1, true});
  return clips;
}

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
    // The clip is empty because the tunes are handed over in bgMusics; both music sources start at
    // volume 0.
    manager.audioSource = AddLoop(object, "BackgroundMusic", {}, 0);
    manager.audioSource_Dance = AddLoop(object, "DanceMusic", sounds::DanceMusic(), 0);
  });
}

}  // namespace dunholt
