// Turns logged errors, and an exception that ends the program, into crash reports.
#pragma once

#include <exception>

#include "framework/singleton.h"

namespace dunholt {

struct CrashReport;
struct LogEntry;

class CrashReportHandler : public SceneSingleton<CrashReportHandler> {
 public:
  // In game seconds.
  static constexpr float reportThrottleInterval = 2;

  void SendThrottledReport(CrashReport report, bool ignoreTime = false);

 private:
  void Created() override;
  void Started() override;
  void Destroyed() override;
  void HandleLog(const LogEntry& entry);
  [[noreturn]] static void HandleUnhandledException();

  double lastReportTime = 0;
  std::terminate_handler previousHandler = nullptr;
};

}  // namespace dunholt
