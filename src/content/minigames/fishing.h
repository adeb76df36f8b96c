// The pier with its rods and shop, and the screens of fishing.
#pragma once

#include "engine/core/color.h"

namespace dunholt {

class Button;
class FishingRod;
class SceneObject;
enum class FishType;

void AddFishingPier(SceneObject& scene);
// Adds the steps of a cast to the group of the fishing hand state.
void AddFishingSteps(SceneObject& group, Button& backButton);
// For a HudButton without a caption.
void WireGoldenTimeButton(SceneObject& button);

namespace fishing_art {

Color RarityColor(FishType type);

struct RodColors {
  Color blank;
  // Of the joints and the reel.
  Color trim;
  Color grip;
};
const RodColors& ColorsOfRod(int id);

// In its stand at the object's origin, reaching out over the water behind the object's front.
FishingRod& BuildRod(SceneObject& object, int id);

}  // namespace fishing_art
}  // namespace dunholt
