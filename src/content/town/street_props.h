// What stands about the town. Each Add function brings the prop's shadow and collider with it.
#pragma once

#include "content/scenes/store_plan.h"
#include "engine/render/mesh_builder.h"

namespace dunholt::town {

// Shapes for larger models.
void Bush(MeshBuilder& m, Vec3 base, float radius, Color color);
// A few blades of grass; some variants flower.
void Tuft(MeshBuilder& m, Vec3 base, int variant);
void Rock(MeshBuilder& m, Vec3 base, Vec3 radii, Color color);
void FarTree(MeshBuilder& m, Vec3 base, float height, Color color);
// These run between two points on the ground.
void Hedge(MeshBuilder& m, Vec3 from, Vec3 to, float height);
void Railing(MeshBuilder& m, Vec3 from, Vec3 to, Color color);
void PicketFence(MeshBuilder& m, Vec3 from, Vec3 to);

enum class TreeKind { Green, Lime, Blossom, Pine };

void AddTree(SceneObject& parent, Vec2 at, TreeKind kind, float scale = 1);
// With a round bed for it in the paving.
void AddStreetTree(SceneObject& parent, Vec2 at, TreeKind kind);
void AddStreetLamp(SceneObject& parent, Vec2 at);
// Strings of coloured bulbs from post to post. The posts stand out of reach.
void AddFestoon(SceneObject& parent, const std::vector<Vec2>& posts);
void AddBench(SceneObject& parent, const plan::Spot& spot);
void AddPlanter(SceneObject& parent, const plan::Spot& spot);
void AddHydrant(SceneObject& parent, Vec2 at);
void AddPostBox(SceneObject& parent, const plan::Spot& spot);
void AddCar(SceneObject& parent, const plan::Spot& spot, Color paint);
void AddDeliveryVan(SceneObject& parent, const plan::Spot& spot);
void AddRoadBarrier(SceneObject& parent, const plan::Spot& spot);

}  // namespace dunholt::town
