// Results that come from other threads or from outside the process: a rendered sound, an answer
// from the web, a file chosen on the desktop. They come in real time, so a frame that only looks
// whether one is there yet plays out by the speed of the machine. On a set clock, whose frames are
// all equally long (the scripted player, the tests), the frame that looks waits for the result
// instead, so that one seed plays out alike however busy the machine is.
#pragma once

#include <chrono>
#include <future>

#include "engine/core/clock.h"

namespace dunholt::Background {

inline bool Waits() { return Clock::IsSet(); }

// For a valid std::future or std::shared_future.
template <class Future>
bool IsReady(const Future& future) {
  if (Waits()) future.wait();
  return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace dunholt::Background
