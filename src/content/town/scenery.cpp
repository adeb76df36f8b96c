/*
 * Puts cached models and plain box volumes into a scene. Walls, boundaries and zones all go
 * through AddSolid and differ in layer, tag and what is changed afterwards, while MakeSolid and
 * MakeSolidPost give a collider to an object that already exists.
 */
#include "content/town/scenery.h"

#include "engine/physics/collider.h"
#include "framework/layers.h"

namespace dunholt::town {

MeshRenderer& AddScenery(SceneObject& parent, const std::string& name,
                         const std::function<void(MeshBuilder&)>& model, const plan::Spot& spot) {
  // A name used before brings back its earlier mesh, whatever `model` is passed.
  return AddModel(parent, name, CachedMesh("Town/" + name, model), spot.position, spot.yaw);
}

Bounds Over(const Rect& area, float bottom, float top) {
  return {{area.min.x, bottom, area.min.y}, {area.max.x, top, area.max.y}};
}

Rect Grown(const Rect& area, float margin) { return {area.min - margin, area.max + margin}; }

Vec3 Middle(const Rect& area, float y) { return {area.Center().x, y, area.Center().y}; }

SceneObject& AddSolid(SceneObject& parent, const Bounds& box, int layer, const char* tag) {
  // The child sits at the box's centre, so its collider needs no offset.
  SceneObject& solid = parent.AddChild(tag, box.Center());
  solid.layer = layer;
  solid.tag = tag;
  solid.Add<BoxCollider>(box.Size());
  return solid;
}

SceneObject& AddWall(SceneObject& parent, const Rect& area, float bottom, float top) {
  return AddSolid(parent, Over(area, bottom, top), layers::kWall, tags::kWall);
}

void AddBoundary(SceneObject& parent, const Rect& area, float bottom) {
  // AddSolid names the child after its tag, which walls share.
  AddSolid(parent, Over(area, bottom, kSkyLimit), layers::kBoundary, tags::kWall).name = "Boundary";
}

SceneObject& AddZone(SceneObject& parent, const char* tag, const Bounds& box) {
  SceneObject& zone = AddSolid(parent, box, layers::kZone, tag);
  zone.Get<BoxCollider>()->SetTrigger();
  return zone;
}

void MakeSolid(SceneObject& prop, Vec3 size) {
  prop.tag = tags::kWall;
  prop.Add<BoxCollider>(size, kUp * size.y / 2.f);
}

// The capsule spans -radius to height: with 0.2 and 2, from -0.2 to 2.
void MakeSolidPost(SceneObject& prop, float radius, float height) {
  prop.tag = tags::kWall;
  // Sunk to its waist, so that it is as wide at the ground as higher up.
  prop.Add<CapsuleCollider>(radius, height + radius, kUp * (height - radius) / 2.f);
}

}  // namespace dunholt::town
