/*
 * Assembles a movable piece from one mesh, with a shadow only for the ground type, and paints its
 * icon from the same mesh.
 */
#include "content/building/piece_templates.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "framework/layers.h"

namespace dunholt {

void BuildPiece(SceneObject& root, const MeshPtr& mesh, const MovableOptions& options) {
  constexpr float kThinnest = 0.06f;
  root.layer = layers::kTappable;
  SceneObject& model = AddModel(root, "Model", mesh).Object();
  const Bounds bounds = mesh->LocalBounds();
  // A flat picture 0.02 deep still gets a body 0.06 deep, centred on the mesh.
  const Vec3 size = glm::max(bounds.max - bounds.min, Vec3(kThinnest));
  BoxCollider& body = root.Add<BoxCollider>(size, (bounds.min + bounds.max) / 2.f);
  if (HasFlag(options.posType, PutDownPositionType::Ground)) {
    AddModel(root, "Shadow", ShadowMesh({size.x * 0.9f, size.z * 0.9f}));
  }
  MakeMovable(root, model, body, options);
}

SpritePainter PiecePicture(MeshPtr mesh, PutDownPositionType type) {
  if (!mesh) return {};
  const float yaw = HasFlag(type, PutDownPositionType::Ground) ? 205.f : 195.f;
  // The painter holds its own MeshPtr, as it runs after this call has returned.
  return [mesh, yaw](int pixels) {
    return Renderer::RenderIcon(mesh, {.pixels = pixels, .yaw = yaw});
  };
}

}  // namespace dunholt
