/*
 * Ties a mesh and its look to a scene object, and tells the Stage when the renderer is shown,
 * hidden, moved or given another mesh. Nothing is drawn here: the Stage is handed the renderer
 * itself. Contact shadows are ordinary meshes, built once for each set of measures and shared
 * through a static map. Outlines and lines only enter themselves in rosters.
 */
#include "engine/render/mesh_renderer.h"

#include <map>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/stage.h"

namespace dunholt {
namespace {

constexpr Color kShadowColor = Color::Hex(0x2a2238);
constexpr float kShadowLift = 0.012f;
constexpr float kRoomForLimbs = 0.3f;
constexpr float kGhostOpacity = 0.6f;
constexpr float kGhostOverlay = 0.85f;

// A rounded rectangle: at full strength within `inner` of the core, and gone at `outer`.
MeshData BuildShadow(Vec2 halfCore, float inner, float outer, float strength) {
  constexpr std::uint32_t kPerCorner = 3;
  constexpr std::uint32_t kRim = 4 * kPerCorner;
  const bool round = halfCore == Vec2(0);

  MeshData data;
  const auto add = [&](Vec2 at, float alpha) {
    data.vertices.push_back({.position = {at.x, kShadowLift, at.y},
                             .color = kShadowColor.WithAlpha(alpha),
                             .finish = Finish::Shadow});
  };
  for (std::uint32_t i = 0; i < kRim; ++i) {
    const std::uint32_t corner = i / kPerCorner;
    // A rectangle puts each corner's steps at 0, 45 and 90 degrees, and the jump to the next
    // corner's centre makes the straight side. A round shadow has one centre for all four, where
    // 90 and the next 0 would coincide, so it takes 15, 45 and 75.
    const float along = round ? (i % kPerCorner + 0.5f) / kPerCorner
                              : static_cast<float>(i % kPerCorner) / (kPerCorner - 1);
    const float angle = (corner + along) * kPi / 2;
    const Vec2 center = halfCore * Vec2(corner < 2 ? 1 : -1, corner == 0 || corner == 3 ? 1 : -1);
    const Vec2 outwards(std::sin(angle), std::cos(angle));
    add(center + outwards * inner, strength);
    add(center + outwards * outer, 0);

    const std::uint32_t here = 2 * i;
    const std::uint32_t next = 2 * ((i + 1) % kRim);
    data.indices.insert(data.indices.end(), {here, here + 1, next + 1, here, next + 1, next});
    // A fan from vertex 0 fills the middle. The first and last steps touch that vertex already, so
    // 10 triangles close the 12-sided core.
    if (i > 0 && next > 0) data.indices.insert(data.indices.end(), {0, here, next});
  }
  return data;
}

MeshPtr SharedShadow(Vec2 halfCore, float inner, float outer, float strength) {
  static std::map<std::tuple<float, float, float, float, float>, MeshPtr> made;
  MeshPtr& mesh = made[{halfCore.x, halfCore.y, inner, outer, strength}];
  if (!mesh) mesh = MakeMesh(BuildShadow(halfCore, inner, outer, std::min(strength, 0.99f)));
  return mesh;
}

}  // namespace

MeshRenderer::MeshRenderer(MeshPtr mesh, Color tint) : tint(tint), mesh_(std::move(mesh)) {
  WatchObject();
}

void MeshRenderer::SetMesh(MeshPtr mesh) {
  if (mesh == mesh_) return;
  mesh_ = std::move(mesh);
  // An epoch of 0 does not match the store's, which counts from 1, so the new mesh gets its own
  // copy. With the old placement its indices would pick the old mesh's vertices.
  near_ = far_ = {};
  Moved();
}

void MeshRenderer::SetGhost(Color color) {
  overlay = color.WithAlpha(kGhostOverlay);
  tint.a = std::min(color.a, kGhostOpacity);
}

Bounds MeshRenderer::WorldBounds() const {
  if (!mesh_ || mesh_->LocalBounds().IsEmpty()) return {};
  const Bounds& rest = mesh_->LocalBounds();
  // Added on every side before the transform: a mesh of 3 x 4 x 0 has a diagonal of 5 and gains
  // 1.5.
  const float room = skeleton ? glm::length(rest.Size()) * kRoomForLimbs : 0;
  return Bounds{rest.min - room, rest.max + room}.Transformed(Object().WorldMatrix());
}

void MeshRenderer::WatchVisibility() {
  if (!std::exchange(visibilityWatched_, true)) Roster<MeshRenderer>::Join(*this);
}

bool MeshRenderer::IsVisible() const {
  const Ref<Camera> camera = Camera::Main();
  return IsShown() && camera && (camera->layers & MaskOf(Object().layer)) &&
         camera->Sees(WorldBounds());
}

void MeshRenderer::Shown() { World::Use<Stage>().Add(*this); }
void MeshRenderer::Hidden() { World::Use<Stage>().Remove(*this); }

void MeshRenderer::Moved() {
  // The slot starts at -1, so SetMesh may come here before the renderer is on the Stage.
  if (slot_ >= 0) World::Use<Stage>().Invalidate(*this);
}

MeshRenderer& AddModel(SceneObject& parent, std::string name, MeshPtr mesh, Vec3 localPosition,
                       float localYaw) {
  return parent.AddChild(std::move(name), localPosition, localYaw)
      .Add<MeshRenderer>(std::move(mesh));
}

MeshPtr ShadowMesh(Vec2 footprint, float strength) {
  const float softness = std::min(0.06f + 0.2f * std::min(footprint.x, footprint.y), 0.9f);
  // A footprint of 1 x 2 has a softness of 0.26: full strength ends 0.026 inside its edge, and the
  // shadow is gone 0.26 outside. The lower limit keeps a tiny footprint from a negative core, or a
  // zero one, which BuildShadow takes for round.
  const Vec2 halfCore = glm::max(footprint / 2.f - softness * 0.3f, 0.001f);
  return SharedShadow(halfCore, softness * 0.2f, softness * 1.3f, strength);
}

MeshPtr RoundShadowMesh(float radius, float strength) {
  return SharedShadow(Vec2(0), radius * 0.55f, radius * 1.3f, strength);
}

MeshRenderer& AddShadow(SceneObject& parent, Vec2 footprint, float strength) {
  return AddModel(parent, "Shadow", ShadowMesh(footprint, strength));
}

MeshRenderer& AddRoundShadow(SceneObject& parent, float radius, float strength) {
  return AddModel(parent, "Shadow", RoundShadowMesh(radius, strength));
}

void Outline::SetHighlighted(bool highlighted) {
  // Only a change touches the roster, so repeated calls cannot join twice.
  if (std::exchange(highlighted_, highlighted) == highlighted) return;
  highlighted ? Roster<Outline>::Join(*this) : Roster<Outline>::Leave(*this);
}

void LineRenderer::Shown() { Roster<LineRenderer>::Join(*this); }
void LineRenderer::Hidden() { Roster<LineRenderer>::Leave(*this); }

}  // namespace dunholt
