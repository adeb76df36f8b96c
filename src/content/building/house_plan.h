// The plan of the player's house, in the space of plan::kHouse: its front faces +z.
//
//        +--------------------+----------+
//        |      bedroom       | bathroom |
//        +---------+--  ------+--  ------+
//        | kitchen      living room      |
//        +---------+---  ----------------+
//                   porch                        -> +x
#pragma once

#include <array>
#include <vector>

#include "content/scenes/store_plan.h"
#include "framework/layers.h"

namespace dunholt::house_plan {

inline constexpr float kFloor = 0.16f;
inline constexpr float kCeiling = 3.0f;
inline constexpr float kWallTop = 3.3f;
inline constexpr float kRoofRise = 3.1f;
inline constexpr float kOuterWall = 0.24f;
inline constexpr float kInnerWall = 0.14f;

// Areas are (x, z).
inline constexpr Rect kSite{{-6.8f, -6.8f}, {6.8f, 6.8f}};
inline constexpr Rect kOutside{{-5.2f, -5.4f}, {5.2f, 3}};
inline constexpr Rect kInside{{-4.96f, -5.16f}, {4.96f, 2.76f}};
inline constexpr Rect kPorch{{-2.2f, kOutside.max.y}, {2.2f, 4.9f}};

// The interior in the town's space. The house is turned half round.
inline constexpr Rect kInsideInTown{
    {plan::kHouse.position.x - kInside.max.x, plan::kHouse.position.z - kInside.max.y},
    {plan::kHouse.position.x - kInside.min.x, plan::kHouse.position.z - kInside.min.y}};

struct Room {
  const char* tag;
  Rect area;
};

inline constexpr std::array<Room, 4> kRooms{{
    {tags::kLivingRoom, {{-1.43f, -1.13f}, kInside.max}},
    {tags::kKitchen, {{kInside.min.x, -1.13f}, {-1.57f, kInside.max.y}}},
    {tags::kBedroom, {kInside.min, {1.63f, -1.27f}}},
    {tags::kBathroom, {{1.77f, kInside.min.y}, {kInside.max.x, -1.27f}}},
}};

// A wall has a space of its own: x runs along it from its middle, y is the height, and the +z side
// of an outer wall is outdoors.
struct Wall {
  plan::Spot spot;
  float length = 0;
  float thickness = 0;
  // Both from -x to +x.
  std::vector<Rect> windows;
  std::vector<Rect> doorways;

  bool IsOuter() const { return thickness == kOuterWall; }
  std::vector<Rect> Openings() const;
  // The rectangles that are left of it around these openings.
  std::vector<Rect> Around(const std::vector<Rect>& openings) const;
  // The stretch of x that borders the room on that side (1 or -1); empty when none does.
  Vec2 Along(const Room& room, float side) const;
};

// The front wall is the first.
const std::vector<Wall>& Walls();

}  // namespace dunholt::house_plan
