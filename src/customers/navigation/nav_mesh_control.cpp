/*
 * Rebuilds the walkable surface shortly after each BuildNavMesh event, and tests objects against
 * the mesh.
 */
#include "customers/navigation/nav_mesh_control.h"

#include "engine/nav/nav_surface.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/transform_extension.h"
#include "framework/utils/waiting.h"

namespace dunholt {
namespace {

constexpr float kRebuildDelay = 0.1f;
constexpr float kSampleRange = 2;
// About 0.14 on the ground plane. Height matters only for the search within kSampleRange.
constexpr float kOnMeshSquared = 0.02f;

}  // namespace

void NavMeshControl::Shown() { Listen(GamePlayEvent::BuildNavMesh, &NavMeshControl::BuildNavMesh); }

void NavMeshControl::BuildNavMesh() {
  // Events aren't merged: two in a row start two waits, each with its own rebuild.
  StartRoutine(WaitForSeconds(kRebuildDelay, [this] { surface->Rebuild(); }));
}

bool NavMeshControl::IsOnNavMesh(const SceneObject& obj) const {
  const std::optional<Vec3> hit = Nav::SamplePosition(obj.Position(), kSampleRange);
  return hit && CalculateDistanceXZ(obj, *hit) < kOnMeshSquared;
}

}  // namespace dunholt
