#include "engine/platform/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace dunholt {

float FramePacer::WaitForFrame(int frameCap) {
  using namespace std::chrono;
  const nanoseconds period = frameCap > 0 ? nanoseconds(1s) / frameCap : 0ns;
  // A late frame is not made up for with short ones.
  const steady_clock::time_point due = std::max(lastDue_ + period, steady_clock::now());
  std::this_thread::sleep_until(due);
  return duration<float>(due - std::exchange(lastDue_, due)).count();
}

}  // namespace dunholt
