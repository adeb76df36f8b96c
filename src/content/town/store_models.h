// The meshes of the shop's building, all in the scene's own space.
#pragma once

#include "engine/render/mesh_builder.h"

namespace dunholt::town {

inline constexpr float kShopDoorHeight = 2.45f;
inline constexpr float kStorageDoorHeight = 2.6f;
inline constexpr Vec3 kNameBoardCenter{0, 3.92f, 0.44f};
inline constexpr Vec2 kNameSize{4.3f, 0.8f};

// The sales floor.
void ShopWalls(MeshBuilder& m);
// Floor, ceiling and lamps of one cell of the section grid.
void ShopCell(MeshBuilder& m, const Rect& area);
void ClosedSection(MeshBuilder& m, int id);
void SecurityCamera(MeshBuilder& m);

// The outside.
void ShopFacade(MeshBuilder& m);
void WingFacade(MeshBuilder& m);
void ShopRoof(MeshBuilder& m);
// Hides the window of a front section that is still closed; made around the window's foot.
void PaintedShutter(MeshBuilder& m, int column);

// The warehouse.
void WarehouseInside(MeshBuilder& m);
void WarehouseOutside(MeshBuilder& m);
void WarehouseDoors(MeshBuilder& m);
void ClosedExpansion(MeshBuilder& m, int id);

}  // namespace dunholt::town
