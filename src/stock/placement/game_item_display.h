// How an item's status shows: its outline, and the tinted ghost that stands in while it is moved.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace dunholt {

class GameItemStatus;
class MeshRenderer;
class ObstacleCollision;
class Outline;
enum class GameItemState;

// The outlines of one thing, switched together.
using Outlines = std::vector<Ref<Outline>>;

// Whether an outline is hidden by what stands in front of its object, or shows through it.
enum class OutlineVisibility { Normal, OnTop };

// Switches them off and gives them the game's green and width.
void StyleOutlines(const Outlines& outlines, OutlineVisibility visibility);
void StyleVisibility(const Outlines& outlines, OutlineVisibility visibility);
void SwitchOutlines(const Outlines& outlines, bool on);

// On the ghost. It tints the ghost and the footprint, also while they are hidden.
class ShelfRenderer : public Component {
 public:
  // Holds the footprint's images.
  Ref<SceneObject> obstacle;

  void SetColorValid(bool valid);
  // Tints the footprint alone.
  void SetImage(bool valid);
  void SetColor(Color color);
};

class GameItemDisplay : public Component {
 public:
  Ref<SceneObject> shelfReal;
  Ref<SceneObject> shelfMirror;

  // Another model becomes the real one, and the ghost takes its shape.
  void UpdateCurrentLevelShelf(SceneObject& newShelfReal);

 private:
  void Created() override;
  void Started() override;

  void UpdateMovingStatus(bool status);
  void HandlePositionValidStatusChange(bool status);
  void HandleStatusChange(GameItemState state);
  void UpdateHighLightStatus(bool isActive);
  void ShowGhost(bool ghost);

  Outlines highlightEffects;
  Ref<ShelfRenderer> shelfRenderer;
  Ref<GameItemStatus> itemStatus;
  Ref<ObstacleCollision> obstacleCollision;
};

// Outlines the trash can while it is aimed at.
class TrashcanDisplay : public Component {
 private:
  void Started() override;

  Outlines highlightEffects;
};

}  // namespace dunholt
