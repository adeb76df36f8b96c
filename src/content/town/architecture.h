// The parts that the town's buildings share. Each is made on a wall at z = 0 that faces +z.
#pragma once

#include <string_view>

#include "engine/render/mesh_builder.h"

namespace dunholt::town {

struct WindowStyle {
  Color shutters = kClear;
  bool flowers = false;
  bool lit = true;
};

void Window(MeshBuilder& m, Vec3 center, Vec2 size, const WindowStyle& style);
// Striped, with a scalloped edge; `top` is the middle of where it meets the wall.
void Awning(MeshBuilder& m, Vec3 top, float width, float reach, Color stripe);
// A row of blooms on a green bed, `width` long.
void Flowers(MeshBuilder& m, Vec3 center, float width, int seed);
// Courses of tiles over an area (x, z) around `base`. The gable's ridge runs along z.
void HipRoof(MeshBuilder& m, Vec3 base, Vec2 size, float height, Paint tiles);
void GableRoof(MeshBuilder& m, Vec3 base, Vec2 size, float height, Paint tiles, Color wall);
// Darkens the ground along the foot of the wall, between two values of x.
void FootShade(MeshBuilder& m, float from, float to, float reach, float strength);
void Chimney(MeshBuilder& m, Vec3 base, float height);

struct HouseStyle {
  float width = 8;
  int storeys = 2;
  Color wall;
  Color trim;
  Color roof;
  bool gableToStreet = false;
  // With a picture the ground floor is a shop.
  std::string_view trade{};
  // Leaves out what could only be made out from close by.
  bool outOfReach = false;
};

inline constexpr float kHouseDepth = 8;

// Its front wall is centred on the origin.
void TownHouse(MeshBuilder& m, const HouseStyle& style);
// The same from far away, in a tenth of the triangles.
void DistantHouse(MeshBuilder& m, const HouseStyle& style);

}  // namespace dunholt::town
