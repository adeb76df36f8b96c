// Where a fixture of a saved game may stand. A damaged record (no position, a position outside the
// world, in a wall, in another fixture or in a doorway) must not leave it where it blocks the way.
#pragma once

#include <ranges>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"
#include "framework/events/game_play_event.h"
#include "stock/placement/shelf_movement.h"

namespace dunholt {

class ShelfMovement;

// Whether it stands on the floor, the room that it keeps around itself clear of all that its
// placing would be refused for, and its body out of the room that others keep. Pieces that hang
// from a wall or the ceiling always do. The same rule judges every new spot.
bool StandsWhereItFits(const ShelfMovement& item);

// The part of that rule which the placing hand's count of what its room meets does not ask: its
// body out of the room that each other fixture keeps. Rooms may overlap, but no fixture stands in
// another's.
bool KeepsOutOfOthersRooms(const ShelfMovement& item);
// Whether it is such a room: what a fixture keeps clear around itself, not the fixture.
bool IsFixturesRoom(const Collider& collider);

// Until the store's bought sections, expansions and doors have opened, their walls still stand.
bool IsStoreLaidOut();

// Leaves it where it stands when it fits there; otherwise moves it, as it is turned, to the nearest
// spot that fits, around where it stood and then around `fallback`. False when it found none.
bool PutWhereItFits(ShelfMovement& item, Vec3 fallback);

// The same around where it stood and then around the furniture delivery point, with a line in the
// log that names `what` it is. False when it fits nowhere.
bool MoveWhereItFits(ShelfMovement& item, std::string_view what);

// Tells the player that a restored fixture went back into its box. A notice that says what else was
// lost with one stays up over the plain one of the next.
void TellPackedAway(const char* key);

// Of the restored fixtures, the one filed later first, each that does not stand where it fits goes
// out of the way by `keepOutOfTheWay`; the walkable mesh is built again when any went. One that the
// player has taken up is left to the player.
template <class Fixture, class KeepOut>
void KeepStraysOutOfTheWay(const std::vector<Ref<Fixture>>& restored, KeepOut keepOutOfTheWay) {
  bool moved = false;
  for (const Ref<Fixture>& fixture : std::views::reverse(restored)) {
    const Ref<ShelfMovement> movement = fixture ? fixture->template Get<ShelfMovement>() : nullptr;
    if (!movement || movement->IsMoving() || StandsWhereItFits(*movement)) continue;
    keepOutOfTheWay(*fixture);
    moved = true;
  }
  if (moved) GamePlayEvent::BuildNavMesh.Raise();
}

}  // namespace dunholt
