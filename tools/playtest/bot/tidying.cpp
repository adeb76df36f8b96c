// Keeping the floor clear: the cleaner is hired again once litter lies about and nobody sweeps it.
#include "engine/scene/scenes.h"
#include "playtest/bot/shopkeeper.h"
#include "playtest/bot/survey.h"
#include "playtest/sight.h"
#include "staff/cleaner/cleaner_manager.h"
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
