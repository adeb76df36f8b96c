// Everything around the shop: ground, street, neighbours, waterside, daylight and the world's
// edges.
#pragma once

namespace dunholt {

class MeshRenderer;
class SceneObject;

void AddTown(SceneObject& scene);
// Walkers, sitters, dancers with their speaker, and the plane.
void AddStreetLife(SceneObject& scene);

// Its parts.
namespace town {

void AddStreet(SceneObject& town);
void AddNeighbours(SceneObject& town);
void AddGarden(SceneObject& town);
// Returns the sea.
MeshRenderer& AddWaterside(SceneObject& town);
void AddDoves(SceneObject& town);

// How far the land and the sea are drawn; the haze hides their edges.
inline constexpr float kHorizon = 290;

}  // namespace town
}  // namespace dunholt
