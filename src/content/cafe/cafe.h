// The plan of the cafe, and its parts. It lies over the shop, with its floor at y = 0.
//
//        +z   the bay
//   +--window--window--window--window--+
//   |   table    table    table    sofa |
//   |                          +--+     |
//   | shelf    table     queue |  | bar |
//   | shelf                    |  |     |
//   |                          +--+     |
//   +--door----shelf----trays-----------+  +x
#pragma once

#include "content/scenes/store_plan.h"

namespace dunholt::cafe {

inline constexpr Rect kRoom{{-5.2f, -7.6f}, {5.2f, 0}};
inline constexpr float kCeiling = 3.2f;
inline constexpr float kAboveStreet = 4.4f;

inline constexpr plan::Spot kDoor{{-3.9f, 0, kRoom.min.y}, plan::kToStreet};
inline constexpr plan::Spot kPlayerStart{{-0.2f, 0, -5.9f}, 24};
inline constexpr plan::Spot kTrayBench{{1.3f, 0, kRoom.min.y + 0.34f}, plan::kToStreet};
inline constexpr plan::Spot kCounter{{3.1f, 0, -4.2f}, plan::kToWest};
inline constexpr plan::Spot kBar{{kRoom.max.x - 0.27f, 0, -4.2f}, plan::kToWest};
inline constexpr plan::Spot kSofa{{4.15f, 0, -0.5f}, plan::kToBack};

// Floor, walls, lamps and the town outside.
void AddRoom(SceneObject& scene);
// Shelves, trays, counter, tables and drinks machine, with the cakes that they start with.
void AddFurniture(SceneObject& scene);
// The guests, who wait to be started, and the people who are only company.
void AddPeople(SceneObject& scene);
// The hand's buttons, the placement panel, and the ground floor's clock, cash and two buttons.
void AddControls(SceneObject& canvas);

}  // namespace dunholt::cafe
