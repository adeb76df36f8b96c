// Small routines that wait and then call: `StartRoutine(WaitForEndOfFrame([this] { ... }))`.
// Unlike Component::After they end when their component's object is hidden.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/motion/routine.h"

namespace dunholt {
inline namespace WaitingExtension {

Routine WaitThenCall(Wait wait, std::function<void()> callback);
Routine WaitForSeconds(float seconds, std::function<void()> callback);
Routine WaitForEndOfFrame(std::function<void()> callback);
Routine WaitForTwoFrame(std::function<void()> callback);

}  // namespace WaitingExtension

// Lets a routine wait for an operation that answers through a callback:
// `WaitForCallback<int> answer(Ask); co_await answer.Done(); Use(answer.Result());`.
template <class T>
class WaitForCallback {
 public:
  explicit WaitForCallback(const std::function<void(std::function<void(T)>)>& callCallback) {
    callCallback([result = result](T value) { *result = std::move(value); });
  }

  Wait Done() const {
    return Until([this] { return result->has_value(); });
  }
  const T& Result() const { return result->value(); }

 private:
  // Shared, because the answer may come after the routine was stopped.
  std::shared_ptr<std::optional<T>> result = std::make_shared<std::optional<T>>();
};

}  // namespace dunholt
