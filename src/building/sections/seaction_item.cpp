#include "building/sections/seaction_item.h"

#include "building/decor/decor_object.h"
#include "customers/store/market_manager.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "framework/layers.h"
#include "framework/utils/collections.h"
#include "framework/utils/utils_of_pellin.h"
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
// section, also when something else touched the volume first and would have ended the check.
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

void SeactionItem::CheckDecorPos() {
  if (attachDecor.empty()) return;
  // The walk may attach a decoration to this list again, and it must not be emptied then.
  const std::vector<Ref<DecorObject>> leaving = std::exchange(attachDecor, {});
  for (const Ref<DecorObject>& decor : leaving) {
    if (!decor) continue;
    // Away from the way it faces, towards the wall behind it.
    const float facing = UtilsOfPellin::NormalizeYRotation(decor->Object().Euler().y);
    if (facing == -90) {
      decor->SetPosition(GetLastLeftPos(*decor));
    } else if (facing == 0) {
      decor->SetPosition(GetLastBackPos(*decor));
    } else if (facing == 90) {
      decor->SetPosition(GetLastRightPos(*decor));
    } else {
      decor->SetPosition(GetLastFrontOfPos(*decor));
    }
    decor->SaveData();
  }
}

Vec3 SeactionItem::GetLastLeftPos(DecorObject& decor) {
  return GetLastPos(decor, &SeactionItem::leftSeaction, {kStepX, 0, 0}, false);
}

Vec3 SeactionItem::GetLastRightPos(DecorObject& decor) {
  return GetLastPos(decor, &SeactionItem::rightSeaction, {-kStepX, 0, 0}, false);
}

Vec3 SeactionItem::GetLastBackPos(DecorObject& decor) {
  return GetLastPos(decor, &SeactionItem::backSeaction, {0, 0, -kStepZ}, true);
}

Vec3 SeactionItem::GetLastFrontOfPos(DecorObject& decor) {
  return GetLastPos(decor, &SeactionItem::forwardSeaction, {0, 0, kStepZ}, true);
}

// To the wall of the first closed section that way, i steps for the i-th. Past the last section the
// decoration lands on the outer wall and hangs on no section: hung on that open section, it would
// move one step further out of the store at every start.
Vec3 SeactionItem::GetLastPos(DecorObject& decor, Ref<SeactionItem> SeactionItem::*link, Vec3 step,
                              bool shiftsX) {
  const Vec3 position = decor.Position();
  Ref<SeactionItem> at = this->*link;
  if (!at) {
    decor.seactionAttackId = -1;
    return position + step + (shiftsX ? Vec3(-kStepX, 0, 0) : kZero);
  }
  int steps = 2;
  while (true) {
    if (at->Object().IsActiveSelf()) {
      --steps;
      break;
    }
    const Ref<SeactionItem> next = (*at).*link;
    if (!next) break;
    at = next;
    ++steps;
  }
  if (at->Object().IsActiveSelf()) {
    decor.seactionAttackId = at->id;
    MarketManager::Instance()->AddDecorAttachInSeaction(at->id, decor);
  } else {
    decor.seactionAttackId = -1;
  }
  return position + step * static_cast<float>(steps);
}

void SeactionItem::AddSeactionAttach(DecorObject& decor) {
  if (!Contains(attachDecor, Ref(decor))) attachDecor.push_back(decor);
}

void SeactionItem::RemoveSeactionAttach(DecorObject& decor) {
  RemoveFirst(attachDecor, Ref(decor));
}

}  // namespace dunholt
