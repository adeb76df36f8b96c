// What stands on and beside the house plot until the house does.
#pragma once

#include "engine/render/mesh_builder.h"

namespace dunholt::house_art {

// These three are in the space of the house.
void Wilderness(MeshBuilder& m);
void SiteFence(MeshBuilder& m);
void Scaffold(MeshBuilder& m);

inline constexpr Vec3 kSaleBoardSize{1.7f, 2.2f, 0.24f};
// The middle of its painted face.
inline constexpr Vec3 kSaleBoardFace{0, 1.5f, 0.06f};
void SaleBoard(MeshBuilder& m);

inline constexpr Vec3 kStorehouseSize{3.2f, 3.2f, 3};
inline constexpr Vec3 kStorehouseSign{0, 2.95f, 1.58f};
void Storehouse(MeshBuilder& m);

inline constexpr float kPalletHeight = 0.16f;
void Pallet(MeshBuilder& m);

}  // namespace dunholt::house_art
