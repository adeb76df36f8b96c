// The layers and tags by which rules tell the things of a scene apart.
#pragma once

#include "engine/scene/scene_object.h"

namespace dunholt {

namespace layers {

// Solid scenery: trees, lamps, benches.
inline constexpr int kDefault = 0;
inline constexpr int kTappable = 6;
// Walls, the slots of decoration shelves, and the maze.
inline constexpr int kWall = 7;
// The body of a decoration shelf.
inline constexpr int kShelf = 8;
inline constexpr int kFloor = 9;
inline constexpr int kCeiling = 10;
inline constexpr int kPlayer = 11;
// Trigger volumes that no ray should stop at: footprints, placement areas, doors.
inline constexpr int kZone = 12;
// The unseen edges of the world.
inline constexpr int kBoundary = 13;
// What a finger can tap at a counter: the rows of the belt, a note, a card.
inline constexpr int kCheckout = 14;
// A character that cannot be aimed at just now.
inline constexpr int kCharacter = 16;
inline constexpr int kMuncher = 17;
// A box that has just been thrown, or that staff are fetching.
inline constexpr int kInTransit = 24;

// Walls stop the aim, so nothing is used through one.
inline constexpr LayerMask kAimMask = MaskOf(kTappable, kWall);
// What a thing that is being placed follows the aim over.
inline constexpr LayerMask kPlacementMask = MaskOf(kFloor, kWall, kCeiling, kShelf);
inline constexpr LayerMask kGroundMask = MaskOf(kFloor);
// What the walkable mesh is made from.
inline constexpr LayerMask kWalkMask =
    MaskOf(kDefault, kTappable, kWall, kShelf, kFloor, kBoundary);

// Once per launch: says which layers pass through each other.
void SetUpCollisions();

}  // namespace layers

namespace tags {

inline constexpr char kPlayer[] = "Player";
inline constexpr char kFloor[] = "Floor";
inline constexpr char kCeiling[] = "Celling";
inline constexpr char kWall[] = "Wall";
inline constexpr char kShelf[] = "Shelf";
inline constexpr char kShelfDecor[] = "ShelfDecor";
inline constexpr char kCashierWaiting[] = "CashierWating";

// Placement areas, by what they refuse.
inline constexpr char kGroundTrigger[] = "GroundTrigger";  // wall and ceiling pieces
inline constexpr char kPlaceArea[] = "PlaceArea";          // all that must stay indoors
inline constexpr char kGroundStorage[] = "GroundStorage";  // all but boxes and racks
inline constexpr char kWarehouse[] = "Warehouse";          // boxes
inline constexpr char kDoorway[] = "Doorway";              // all that stand on the ground

// The house and its rooms.
inline constexpr char kHouse[] = "House";
inline constexpr char kBedroom[] = "Bedroom";
inline constexpr char kLivingRoom[] = "LivingRoom";
inline constexpr char kBathroom[] = "Bathroom";
inline constexpr char kKitchen[] = "Kitchen";

}  // namespace tags
}  // namespace dunholt
