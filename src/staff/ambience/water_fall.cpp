/*
 * Drives all the streaks of a waterfall from one shared offset, which the waterfall advances in
 * Frame and the streaks read in LateFrame. The player's trigger switches the water on and off,
 * while the visibility of the rocks decides whether the offset moves.
 */
#include "staff/ambience/water_fall.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/layers.h"

namespace dunholt {
namespace {

// Wrapping keeps the offset precise however long the scene runs.
constexpr float kOffsetWrap = 100;

}  // namespace

void WaterScroll::SetMaterial(std::shared_ptr<const WaterMaterial> material) {
  material_ = std::move(material);
}

void WaterScroll::Created() { top_ = Object().LocalPosition(); }

void WaterScroll::LateFrame() {
  // Only the fraction counts: offset 2.75 with phase 0.5 gives 0.25 of the fall. The offset wraps
  // at a whole number, so the streaks do not jump there.
  if (material_) Object().SetLocalPosition(top_ + fall * Repeat(material_->offset + phase, 1));
}

void WaterFall::Started() {
  waterFall->Off();
  _matInstance = std::make_shared<WaterMaterial>(waterFallMaterial);
  // Includes inactive streaks, since those under the object just switched off would else get no
  // material.
  for (const auto& stream : GetAllInChildren<WaterScroll>(Inactive::Include)) {
    stream->SetMaterial(_matInstance);
  }
  // Without a renderer isVisible keeps its initial true, and the offset advances every frame.
  if (const Ref<MeshRenderer> rocks = Get<MeshRenderer>()) {
    rocks->WatchVisibility();
    rocks->visibilityChanged.Subscribe(*this, [this](bool visible) { isVisible = visible; });
  }
}

void WaterFall::Frame() {
  if (!isVisible) return;
  _matInstance->offset = Repeat(_matInstance->offset + Time::Delta() * scrollSpeedY, kOffsetWrap);
}

void WaterFall::TriggerEntered(Collider& other) {
  if (other.Object().tag == tags::kPlayer) waterFall->On();
}

void WaterFall::TriggerLeft(Collider& other) {
  if (other.Object().tag == tags::kPlayer) waterFall->Off();
}

}  // namespace dunholt
