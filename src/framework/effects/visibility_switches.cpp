/*
 * Passes the mesh renderer's visibility changes on to whatever each component switches.
 */
#include "framework/effects/visibility_switches.h"

#include "engine/motion/animator.h"
#include "engine/render/mesh_renderer.h"

namespace dunholt {

void VisibleRenderer::Created() {
  MeshRenderer& renderer = *Get<MeshRenderer>();
  renderer.WatchVisibility();
  // Subscribed once here for the derived classes too: the handler is virtual, so their own
  // override is what runs.
  renderer.visibilityChanged.Subscribe(*this, &VisibleRenderer::VisibilityChanged);
}

void VisibleAnimator::VisibilityChanged(bool visible) {
  if (animator) animator->SetEnabled(visible);
}

void VisibleAnimationPlayer::VisibilityChanged(bool visible) {
  VisibleAnimator::VisibilityChanged(visible);
  animationPlayer->SetEnabled(visible);
}

}  // namespace dunholt
