// Components that switch something off while the mesh on their object is out of view. A paused
// animator fires no events, so these suit only clips that no rule waits for.
#pragma once

#include "engine/scene/component.h"

namespace dunholt {

class Animator;

// Switches itself; the base of the others.
class VisibleRenderer : public Component {
 protected:
  void Created() override;
  virtual void VisibilityChanged(bool visible) { SetEnabled(visible); }
};

class VisibleAnimator : public VisibleRenderer {
 public:
  Ref<Animator> animator;

 protected:
  void VisibilityChanged(bool visible) override;
};

using VisibleCashier = VisibleAnimator;

class VisibleAnimationPlayer : public VisibleAnimator {
 public:
  Ref<Component> animationPlayer;

 private:
  void VisibilityChanged(bool visible) override;
};

}  // namespace dunholt
