// The hubs between the shelf stocker's states, and between shoplifters, the player and the guard.
#pragma once

#include "engine/core/event.h"

namespace dunholt {

class Box;
class BoxInStorage;
class LiftingManager;
class SceneObject;
class Shelf;

namespace ShockerEvent {

inline Event<Ref<Shelf>, int> WarehouseTarget;  // the rack and its row, -1 for any
inline Event<Ref<BoxInStorage>> BoxInStorageTarget;
inline Event<Ref<Shelf>, int> ShelfTarget;  // the shelf to fill, product id
inline Event<Ref<Box>> BoxOutSide;

}  // namespace ShockerEvent

namespace LiftingEvent {

inline Event<LiftingManager&, Ref<SceneObject>> GoToShelf;
inline Event<Ref<LiftingManager>> StartLifting;    // he makes for the exit with goods
inline Event<LiftingManager&> IsSecurityArrested;  // he was noticed
inline Event<LiftingManager&> IsArrested;          // he was caught

}  // namespace LiftingEvent

}  // namespace dunholt
