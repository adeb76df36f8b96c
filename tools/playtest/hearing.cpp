#include "playtest/hearing.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

namespace dunholt::playtest {
namespace {

struct Ears final : System {
  // Only the latest are remembered, so that a run of many days does not grow.
  static constexpr std::size_t kMemory = 1000;

  Ears() {
    Audio::Played().Subscribe(*this, [this](const PlayedSound& sound) {
      if (clips.size() == kMemory) clips.erase(clips.begin());
      clips.push_back(sound.clip);
    });
  }

  std::vector<std::string> clips;
};

}  // namespace

void StartHearing() { World::Use<Ears>(); }

std::vector<std::string> TakeHeardClips() { return std::exchange(World::Use<Ears>().clips, {}); }

bool TakeHeardClip(const std::string& clip) {
  return std::erase(World::Use<Ears>().clips, clip) > 0;
}

}  // namespace dunholt::playtest
