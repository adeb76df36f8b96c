#include "framework/audio/sound_list.h"

#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace dunholt {
namespace {

// A footstep must not change what the next customer buys.
LaunchState<RandomSource> variety;

}  // namespace

AudioClip SoundPice::GetPlayClip() const {
  if (!useRandom) return clip;
  if (randomClips.empty()) Fail("The sound {} has no clips to pick from", keyName);
  return randomClips[variety->Range(0, static_cast<int>(randomClips.size()))];
}

}  // namespace dunholt
