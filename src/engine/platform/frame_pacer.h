// Spaces frames evenly at the frame cap.
#pragma once

#include <chrono>

namespace dunholt {

class FramePacer {
 public:
  // Sleeps until the next frame is due and returns its length in seconds. Frames that are on time
  // are exactly equally long, however roughly the system wakes the thread.
  float WaitForFrame(int frameCap);
  // Forgets the time since the last frame.
  void Restart() { lastDue_ = std::chrono::steady_clock::now(); }

 private:
  std::chrono::steady_clock::time_point lastDue_ = std::chrono::steady_clock::now();
};

}  // namespace dunholt
