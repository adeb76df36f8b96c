// Moves whole stages of the house in and out with tweens. The game itself uses the cut scene.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace dunholt {

class HouseBuilder;

enum class AnimationType { RiseFromGround, FallFromSky, ScaleUp, ScaleDown, FadeIn, FadeOut };

struct AnimationConfig {
  // An index into HouseBuilder::stages.
  int partIndex = 0;
  AnimationType type = AnimationType::RiseFromGround;
  float duration = 0;
  // The part jumps by the first, and then travels by the second.
  Vec3 startOffset = kZero;
  Vec3 endOffset = kZero;
};

struct HouseBuildStepAnimConfig {
  std::vector<AnimationConfig> addAnimations;
  std::vector<AnimationConfig> removeAnimations;
};

class HouseBuildingAnimationManager : public Component {
 public:
  Ref<HouseBuilder> houseBuilder;

  void PlayBuildStepAnimation(const HouseBuildStepAnimConfig& config);
  // The two fades do nothing.
  void PlayAnimation(const AnimationConfig& animConfig);
};

}  // namespace dunholt
