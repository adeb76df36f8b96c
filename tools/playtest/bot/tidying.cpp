// Keeping the floor clear: the money that a caught shoplifter drops is picked up, the cleaner is
// hired again once litter lies about and nobody sweeps it, and the way is left free for customers.
#include "customers/npc/npc_config.h"
#include "engine/core/log.h"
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
// Closer than this, a customer walks into the player: the two bodies' radii and a little.
constexpr float kInTheWay = 0.7f;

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
    // What the walk or the touch does not collect is left where it lies, rather than tried again
    // and again.
    lootOutOfReach_.push_back(loot->Object());
    Use(loot->Object());
    if (loot->Object().IsActive()) Log::Info("The bot leaves money at {}", loot->Object().Path());
    return true;
  }
  return false;
}

// Customers steer round the player, and one who stands idle in an aisle between shelves holds up
// whoever needs to pass until that customer squeezes by: a shopkeeper steps aside.
bool Shopkeeper::GiveWay() {
  if (Hands() == UIControlState::payment) return false;
  const Vec3 eye = MainCamera().Pose().position;
  const auto isInTheWay = [eye](const Ref<NpcConfig>& customer) {
    const Vec3 apart = customer->Object().Position() - eye;
    return glm::length(Vec2(apart.x, apart.z)) < kInTheWay;
  };
  if (std::ranges::none_of(ActiveOnes<NpcConfig>(), isInTheWay)) return false;
  // The computer stands in a front corner, on open floor where customers steer round whoever
  // waits there; nobody's way to a shelf or a register runs through it.
  player_.WalkTo(FindObject("Computer"));
  Idle();
  return true;
}

bool Shopkeeper::HireCleaner(float reserve) {
  if (CleanerManager::IsActive() || cleanerSentForOn_ == Today().day) return false;
  if (User().money < reserve + kCleanerSalary) return false;
  if (std::ssize(ActiveOnes<GarbageRaycast>()) < kLitterWorthACleaner) return false;
  const std::vector<Ref<CleanerManager>> cleaners = ActiveOnes<CleanerManager>();
  if (cleaners.empty()) return false;
  // Tried once a day at most: a hire that fails is not tried over and over.
  cleanerSentForOn_ = Today().day;
  Use(cleaners.front()->Object());
  player_.Slide("Salary", 1);
  player_.Tap("HireCleaner");
  Idle();
  return true;
}

}  // namespace dunholt::playtest
