// A stopwatch to put around a piece of code while measuring it.
#pragma once

#include <chrono>

namespace dunholt {

class CodeSpeed {
 public:
  static void StartCode() { started = Stopwatch::now(); }
  // Both give the time since StartCode.
  static std::chrono::nanoseconds EndCode() { return Stopwatch::now() - started; }
  static double EndCodeToMilisecond() {
    return std::chrono::duration<double, std::milli>(EndCode()).count();
  }

 private:
  using Stopwatch = std::chrono::steady_clock;

  static inline Stopwatch::time_point started;
};

}  // namespace dunholt
