/*
 * Keeps a list of renderers and boils it down to draw items for each view: by frustum, layer and
 * distance, then by fading, occlusion and a triangle budget. InView measures stale entries as it
 * goes, so it must run before the steps that read their bounds. Each renderer knows its index
 * through slot_, which is -1 while it is not listed. Apart from that, Run tells listeners at the
 * end of a frame whose visibility has changed.
 */
#include "engine/render/stage.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/motion/animator.h"

namespace dunholt {
namespace {

constexpr float kElbowRoom = 0.5f;
// Detail is judged as on this screen, so that a sharper one costs no more triangles.
constexpr float kStandardHeight = 720;
constexpr float kStandardPixelsPerMetre = 620;
constexpr float kSmallestPixelRadius = 1.5f;
// A far version takes over at kFarFrom + kFarPerRadius * radius metres, times the reach.
constexpr float kFarFrom = 3;
// With a radius of 1 the far version starts beyond 12 metres, and at a reach of 0.5 beyond 6.
constexpr float kFarPerRadius = 9;
constexpr float kReachStep = 0.85f;
constexpr float kShortestReach = 0.4f;

}  // namespace

void Stage::Add(MeshRenderer& renderer) {
  // Must be read before the push, while the size is still the index of the new entry. A renderer
  // must not be added twice, as slot_ holds one index only.
  renderer.slot_ = static_cast<int>(entries_.size());
  entries_.push_back({&renderer});
}

void Stage::Remove(MeshRenderer& renderer) {
  if (renderer.slot_ < 0) return;
  // The last entry fills the gap, so removal is quick but the list keeps no order.
  entries_.back().renderer->slot_ = renderer.slot_;
  entries_[renderer.slot_] = entries_.back();
  entries_.pop_back();
  // Comes last: when the renderer is itself the last entry, the lines above write its old index
  // back.
  renderer.slot_ = -1;
}

void Stage::Invalidate(const MeshRenderer& renderer) {
  if (renderer.slot_ >= 0) entries_[renderer.slot_].stale = true;
}

DrawItem Stage::ItemOf(MeshRenderer& renderer) {
  return {.mesh = renderer.mesh_.get(),
          .placement = &renderer.near_,
          .world = &renderer.Object().WorldMatrix(),
          .tint = renderer.tint,
          .overlay = renderer.overlay,
          .unlit = renderer.unlit,
          .bones = renderer.skeleton ? renderer.skeleton->BoneMatrices() : std::span<const Mat4>()};
}

void Stage::Entry::Measure() {
  figure = renderer->skeleton ? renderer->skeleton : renderer->GetInParents<Animator>();
  bounds = renderer->WorldBounds();
  if (bounds.IsEmpty()) return;
  const glm::mat3 turnAndScale(renderer->Object().WorldMatrix());
  radius = glm::length(turnAndScale * renderer->GetMesh()->LocalBounds().Size()) / 2;
}

const Mesh* Stage::Candidate::MeshAt(float reach) const {
  if (pixelRadius * reach < kSmallestPixelRadius) return nullptr;
  const Mesh& mesh = *entry->renderer->GetMesh();
  const bool isFar = apparentDistance > (kFarFrom + kFarPerRadius * entry->radius) * reach;
  return isFar && mesh.Far() ? mesh.Far().get() : &mesh;
}

std::vector<DrawItem> Stage::Collect(const View& view, DetailLevel detail) {
  std::vector<Candidate> candidates = InView(view);
  if (view.figureFade > 0) FadeFigures(view, candidates);
  if (!view.orthographic) DropHidden(view, detail.reach, candidates);
  // Sorting is stable, so items at equal distances do not swap places from one frame to the next
  // while the list is unchanged.
  std::ranges::stable_sort(candidates, {}, &Candidate::distance);
  const float reach = ReachWithinBudget(candidates, detail);

  std::vector<DrawItem> items;
  items.reserve(candidates.size());
  for (const Candidate& candidate : candidates) {
    const Mesh* mesh = candidate.MeshAt(reach);
    if (!mesh) continue;
    MeshRenderer& renderer = *candidate.entry->renderer;
    DrawItem& item = items.emplace_back(ItemOf(renderer));
    // The far mesh has a placement of its own; ItemOf filled in that of the full mesh.
    if (mesh != item.mesh) item.placement = &renderer.far_;
    item.mesh = mesh;
    item.distance = candidate.distance;
    item.tint.a *= candidate.fade;
    item.nearFigure = candidate.fade < 1;
  }
  return items;
}

std::vector<Stage::Candidate> Stage::InView(const View& view) {
  const Frustum frustum(view.viewProjection);
  const Vec3 ahead = view.rotation * kForward;
  // Is 1 for the standard lens and screen. 1240 pixels per metre on a height of 1440 also gives 1,
  // so doubling the resolution leaves the choice of detail alone.
  const float zoom = view.pixelsPerMetre * kStandardHeight / view.size.y / kStandardPixelsPerMetre;

  std::vector<Candidate> candidates;
  for (Entry& entry : entries_) {
    const MeshRenderer& renderer = *entry.renderer;
    if (std::exchange(entry.stale, false)) entry.Measure();
    if (!frustum.Touches(entry.bounds)) continue;
    if (!(view.layers & MaskOf(renderer.Object().layer)) || renderer.tint.a <= 0) continue;

    const Vec3 offset = entry.bounds.Center() - view.eye;
    const float distance = view.orthographic ? glm::dot(offset, ahead) : glm::length(offset);
    if (distance > renderer.drawDistance) continue;
    // Figures walk through the viewer, and are no sight from inside.
    const bool isUnderfoot = glm::length(Vec2(offset.x, offset.z)) < kElbowRoom;
    if (renderer.skeleton && isUnderfoot && entry.bounds.Contains(view.eye)) continue;
    // The lower bound avoids a division by zero at the eye. In an orthographic view distance does
    // not shrink things, so only the zoom counts.
    const float apparent = (view.orthographic ? 1 : std::max(distance, 0.01f)) / zoom;
    candidates.push_back(
        {&entry, distance, apparent, entry.radius * kStandardPixelsPerMetre / apparent});
  }
  return candidates;
}

// By the body: what a figure holds fades with it. The distance is to the body's upright axis.
void Stage::FadeFigures(const View& view, std::vector<Candidate>& candidates) {
  std::vector<std::pair<const Animator*, float>> fades;
  // Goes through all entries, not just the candidates: a body outside the view must still fade the
  // things it holds that are inside it.
  for (const Entry& entry : entries_) {
    if (!entry.renderer->skeleton || entry.bounds.IsEmpty() || !entry.renderer->IsShown()) continue;
    const Vec3 center = entry.bounds.Center();
    const Vec3 axis(center.x, std::clamp(view.eye.y, entry.bounds.min.y, entry.bounds.max.y),
                    center.z);
    const float distance = glm::distance(view.eye, axis);
    if (distance >= view.figureFade) continue;
    fades.emplace_back(entry.figure.Pointer(), view.FigureSeen(distance));
  }
  if (fades.empty()) return;
  for (Candidate& candidate : candidates) {
    const Animator* figure = candidate.entry->figure.Pointer();
    if (!figure) continue;
    for (const auto& [faded, fade] : fades) {
      // A figure may have several skinned meshes; the one nearest the eye decides for the whole
      // figure.
      if (faded == figure) candidate.fade = std::min(candidate.fade, fade);
    }
  }
  std::erase_if(candidates, [](const Candidate& c) { return c.fade <= 0; });
}

void Stage::DropHidden(const View& view, float reach, std::vector<Candidate>& candidates) {
  occlusion_.Begin(view.viewProjection);
  for (const Candidate& candidate : candidates) {
    const MeshRenderer& renderer = *candidate.entry->renderer;
    const Mesh* mesh = candidate.MeshAt(reach);
    // Only what is solid and rigid may hide other things. A skinned mesh is left out because its
    // bones move it away from the shape that would be added here.
    if (!mesh || renderer.tint.a < 1 || renderer.skeleton || candidate.fade < 1) continue;
    occlusion_.Add(*mesh, renderer.Object().WorldMatrix());
  }
  std::erase_if(candidates,
                [this](const Candidate& c) { return occlusion_.Hides(c.entry->bounds); });
}

float Stage::ReachWithinBudget(std::span<const Candidate> candidates, DetailLevel detail) {
  float reach = detail.reach;
  // Starting from 1 this tries 1, 0.85, 0.72 and so on down to 0.44. If that is still too much,
  // 0.38 is returned without another count, so the budget is an aim and not a limit.
  for (; reach > kShortestReach; reach *= kReachStep) {
    int triangles = 0;
    for (const Candidate& candidate : candidates) {
      if (const Mesh* mesh = candidate.MeshAt(reach)) triangles += mesh->TriangleCount();
    }
    if (triangles <= detail.triangleBudget) break;
  }
  return reach;
}

void Stage::Run(Phase phase) {
  if (phase != Phase::EndOfFrame) return;
  // A copy, since listeners may watch more renderers.
  for (const Ref<MeshRenderer>& renderer : std::vector(Roster<MeshRenderer>::All())) {
    // A listener called earlier in this loop may have destroyed it.
    if (!renderer) continue;
    const bool visible = renderer->IsVisible();
    // Noted before the event is raised. A renderer that changed and changed back within the frame
    // raises nothing.
    if (std::exchange(renderer->wasVisible_, visible) == visible) continue;
    Guarded([&] { renderer->visibilityChanged.Raise(visible); });
  }
}

}  // namespace dunholt
