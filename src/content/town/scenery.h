// Small helpers for putting fixed models and unseen volumes into a scene.
#pragma once

#include <functional>
#include <string>

#include "content/scenes/store_plan.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace dunholt::town {

// Higher than anything can be thrown.
inline constexpr float kSkyLimit = 14;

// A child that draws a model made once per process. The name is the model's key.
MeshRenderer& AddScenery(SceneObject& parent, const std::string& name,
                         const std::function<void(MeshBuilder&)>& model,
                         const plan::Spot& spot = {});

// The box over an area (x, z) between two heights.
Bounds Over(const Rect& area, float bottom, float top);
Rect Grown(const Rect& area, float margin);
// The middle of an area, at a height.
Vec3 Middle(const Rect& area, float y = 0);

// These add a child with a box collider, given in the parent's space.
SceneObject& AddSolid(SceneObject& parent, const Bounds& box, int layer, const char* tag);
// Stops people, the aim and placements.
SceneObject& AddWall(SceneObject& parent, const Rect& area, float bottom = 0,
                     float top = plan::kCeilingHeight);
// Stops people and placements, and no ray.
void AddBoundary(SceneObject& parent, const Rect& area, float bottom = -1);
SceneObject& AddZone(SceneObject& parent, const char* tag, const Bounds& box);

// Makes a prop solid: a box of this size standing on its origin, or a round post.
void MakeSolid(SceneObject& prop, Vec3 size);
void MakeSolidPost(SceneObject& prop, float radius, float height);

}  // namespace dunholt::town
