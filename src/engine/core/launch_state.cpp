/*
 * Collects reset callbacks in a function-local vector, which the first registration creates, even
 * from a static initialised in another source file.
 */
#include "engine/core/launch_state.h"

#include <vector>

namespace dunholt {
namespace {

std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

void ResetBetweenLaunches(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetLaunchState() {
  for (const auto& reset : Resets()) reset();
}

}  // namespace dunholt
