#include "building/sections/seaction_item.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "framework/layers.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"

namespace dunholt {

void SeactionItem::Shown() {
  if (interior) interior->Off();
}

void SeactionItem::Hidden() {
  // Also called as the scene ends, which opens nothing.
  if (interior && !Object().IsActiveSelf()) interior->On();
}

void SeactionItem::Started() { StartRoutine(EndStartUpCheck()); }

// A saved shelf must never be walled in, so one that stands here as the scene starts opens the
// section.
void SeactionItem::TriggerEntered(Collider& other) {
  if (isExtended || other.Object().tag != tags::kShelf) return;
  isExtended = true;
  DataManager::Instance()->SeactionPrefs().listUnlock.at(id) = true;
}

// Contacts come with physics steps, and a short first frame may have none.
Routine SeactionItem::EndStartUpCheck() {
  co_await Seconds(2 * Time::kPhysicsStep);
  co_await EndOfFrame();
  isExtended = true;
}

}  // namespace dunholt
