// The base of everything that the player can aim at and use, and the outline that follows the aim.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "player/aim/object_type.h"

namespace dunholt {

class GameItemStatus;
class Outline;

class IDetect {
 public:
  // The aim arrives, and leaves.
  virtual void OnEnter() = 0;
  virtual void OnExit() = 0;

 protected:
  ~IDetect() = default;
};

// Belongs beside a collider on layers::kTappable. Overriders of Created call the base's first.
class ItemRaycast : public Component, public IDetect {
 public:
  static constexpr Color outlineGreenColor{0, 1, 0, 1};
  static constexpr Color outlineRedColor{1, 0, 0, 1};
  static constexpr Color kTutorialOutline{0, 1, 1, 1};

  explicit ItemRaycast(ObjectType type = ObjectType::Empty) : objectType(type) {}

  ObjectType objectType;
  bool showHightlight = true;
  // Set by subclasses while they are aimed at and may be used.
  bool isSelected = false;

  void OnEnter() override;
  void OnExit() override;
  // The hand uses it; k is 0 for a tap.
  virtual void Selected(int /*k*/) {}

 protected:
  void Created() override;
  // Switches the outlines directly, past the item's status.
  void SetOutlines(bool highlighted, Color color);

  std::vector<Ref<Outline>> highlightEffect;
  float outlineWidth = 0;
  Ref<GameItemStatus> itemStatus;
};

// On a model at or under an ItemRaycast: lights the outlines in it while the item is aimed at.
class ObjectRaycastDisplay : public Component {
 public:
  // Of a shopper: the full and the empty basket.
  Ref<SceneObject> haveProduct;
  Ref<SceneObject> empty;
  Color greenOutline = ItemRaycast::outlineGreenColor;

  void HandleHighlightStatusUpdate(bool highlighted);

 private:
  void Created() override;

  std::vector<Ref<Outline>> highlightEffects_;
};

}  // namespace dunholt
