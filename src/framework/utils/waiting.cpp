/*
 * Coroutines that wait and then call back; an empty callback is skipped.
 */
#include "framework/utils/waiting.h"

namespace dunholt {
inline namespace WaitingExtension {

// The callback is taken by value, so the coroutine still owns it after the wait.
Routine WaitThenCall(Wait wait, std::function<void()> callback) {
  co_await std::move(wait);
  if (callback) callback();
}

Routine WaitForSeconds(float seconds, std::function<void()> callback) {
  return WaitThenCall(Seconds(seconds), std::move(callback));
}

Routine WaitForEndOfFrame(std::function<void()> callback) {
  return WaitThenCall(EndOfFrame(), std::move(callback));
}

Routine WaitForTwoFrame(std::function<void()> callback) {
  co_await EndOfFrame();
  // Awaiting the inner routine keeps this one running until the callback has returned.
  co_await WaitForEndOfFrame(std::move(callback));
}

}  // namespace WaitingExtension
}  // namespace dunholt
