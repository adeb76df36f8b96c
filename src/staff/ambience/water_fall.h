// A waterfall that runs only while the player is inside its trigger, and flows only on screen.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace dunholt {

// What the streams of one waterfall share.
struct WaterMaterial {
  // How many times the pattern has passed, 0..100.
  float offset = 0;
};

// A streak of foam, which the material's offset carries from where it starts to `fall` below that.
class WaterScroll : public Component {
 public:
  Vec3 fall = -kUp;
  // 0..1: its place in the pattern.
  float phase = 0;

  void SetMaterial(std::shared_ptr<const WaterMaterial> material);

 private:
  void Created() override;
  void LateFrame() override;

  std::shared_ptr<const WaterMaterial> material_;
  Vec3 top_ = kZero;
};

// Stands beside the trigger and the renderer of the rocks, whose visibility it follows.
class WaterFall : public Component {
 public:
  Ref<SceneObject> waterFall;
  WaterMaterial waterFallMaterial;
  float scrollSpeedY = 1;

 private:
  void Started() override;
  void Frame() override;
  void TriggerEntered(Collider& other) override;
  void TriggerLeft(Collider& other) override;

  bool isVisible = true;
  std::shared_ptr<WaterMaterial> _matInstance;
};

}  // namespace dunholt
