// Runs queued routines, such as offers that open a popup, strictly one after another once the HUD
// is up. The queue lasts for the whole run.
#pragma once

#include "engine/scene/component.h"

namespace dunholt::EventSequencer {

// The routine runs as `owner`'s, so it is skipped or stopped when its owner is gone.
void AddEvent(Component& owner, Routine routine);
void StartEvents();
// Starts a routine at once, outside the queue. It outlives scenes, so it must hold no `this` of
// one.
RoutineHandle Schedule(Routine routine);

}  // namespace dunholt::EventSequencer
