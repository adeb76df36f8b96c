// Keeping the floor clear: the money that a caught shoplifter drops is picked up, and the cleaner
// is hired again once litter lies about and nobody sweeps it.
#include "engine/scene/scenes.h"
#include "playtest/bot/shopkeeper.h"
#include "playtest/bot/survey.h"
#include "playtest/sight.h"
#include "staff/cleaner/cleaner_manager.h"
#include "staff/lifting/dollar_lifting_raycast.h"
#include "staff/litter/garbage.h"

namespace dunholt::playtest {
namespace {

// A few pieces are swept up by hand on the way; more are worth a cleaner's shift.
constexpr int kLitterWorthACleaner = 5;
// What the highest salary costs, which needs no mcoin.
constexpr float kCleanerSalary = 100;

template <typename T>
std::vector<Ref<T>> ActiveOnes() {
  std::vector<Ref<T>> all = Scenes::Root().GetAllInChildren<T>();
  std::erase_if(all, [](const Ref<T>& one) { return !one->Object().IsActive(); });
  return all;
}

}  // namespace

bool Shopkeeper::CollectLoot() {
  std::erase_if(lootOutOfReach_,
                [](const Ref<SceneObject>& loot) { return !loot || !loot->IsActive(); });
  for (const Ref<DollarLiftingRaycast>& loot : ActiveOnes<DollarLiftingRaycast>()) {
    if (std::ranges::find(lootOutOfReach_, Ref(loot->Object())) != lootOutOfReach_.end()) continue;
    // Where the walk or the touch fails, it is left where it lies rather than tried every time.
    lootOutOfReach_.push_back(loot->Object());
    Use(loot->Object());
    lootOutOfReach_.pop_back();
    return true;
  }
  return false;
}

bool Shopkeeper::HireCleaner(float reserve) {
  if (CleanerManager::IsActive()) return false;
  if (User().money < reserve + kCleanerSalary) return false;
  const std::vector<Ref<GarbageRaycast>> litter = ActiveOnes<GarbageRaycast>();
  if (std::ssize(litter) < kLitterWorthACleaner) return false;
  const std::vector<Ref<CleanerManager>> cleaners = ActiveOnes<CleanerManager>();
  if (cleaners.empty()) return false;
  Use(cleaners.front()->Object());
  player_.Slide("Salary", 1);
  player_.Tap("HireCleaner");
  Idle();
  return true;
}

}  // namespace dunholt::playtest
