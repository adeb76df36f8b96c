/*
 * Looks up a stage by its index in the builder and starts a tween on its position or scale.
 * Removals are started before additions, but nothing waits for them, so both run together.
 */
#include "building/house/house_building_animation.h"

#include "building/house/house_builder.h"
#include "engine/core/log.h"

namespace dunholt {

void HouseBuildingAnimationManager::PlayBuildStepAnimation(const HouseBuildStepAnimConfig& config) {
  for (const AnimationConfig& animation : config.removeAnimations) PlayAnimation(animation);
  for (const AnimationConfig& animation : config.addAnimations) PlayAnimation(animation);
}

void HouseBuildingAnimationManager::PlayAnimation(const AnimationConfig& animConfig) {
  const Ref<SceneObject> part = houseBuilder->GetStepModel(animConfig.partIndex);
  if (!part) return Log::Error("The house has no stage {} to animate", animConfig.partIndex);
  switch (animConfig.type) {
    case AnimationType::RiseFromGround:
    case AnimationType::FallFromSky:
      part->SetPosition(part->Position() + animConfig.startOffset);
      // Position() is read again after the jump, so endOffset counts from there. A part at height
      // 0 with offsets of -5 and 5 starts at -5 and ends at 0 again.
      tween::Move(*part, part->Position() + animConfig.endOffset, animConfig.duration);
      break;
    case AnimationType::ScaleUp:
      part->SetLocalScale(kZero);
      tween::Scale(*part, kOne, animConfig.duration);
      break;
    case AnimationType::ScaleDown:
      // The part is switched off only when the tween completes, so that the shrinking can be seen.
      tween::Scale(*part, kZero, animConfig.duration).OnComplete(*part, [part] { part->Off(); });
      break;
    case AnimationType::FadeIn:
    case AnimationType::FadeOut:
      break;
  }
}

}  // namespace dunholt
