/*
 * Logged errors and uncaught exceptions both become reports through ReportOf and leave through
 * SendThrottledReport, which measures them against one shared time mark. The terminate handler
 * that was in place before is kept, runs after this one and is put back when the object is
 * destroyed.
 */
#include "shell/online/crash_report_handler.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "engine/platform/folders.h"
#include "services/crash_reports.h"

namespace dunholt {
namespace {

CrashReport ReportOf(std::string message) {
  return {std::move(message),
          {{"device_model", Device::Info().model},
           {"os_version", Device::Info().operatingSystem},
           {"app_version", std::string(Application::kVersion)}}};
}

}  // namespace

void CrashReportHandler::Created() {
  SceneSingleton::Created();
  Object().KeepAcrossScenes();
  CrashReportService::Instance();  // begins to collect the log for its attachments
}

void CrashReportHandler::Started() {
  Log::Written().Subscribe(*this, &CrashReportHandler::HandleLog);
  previousHandler = std::set_terminate(HandleUnhandledException);
}

void CrashReportHandler::Destroyed() {
  // Still null if Started never ran; then there is nothing to put back.
  if (previousHandler) std::set_terminate(previousHandler);
}

void CrashReportHandler::HandleLog(const LogEntry& entry) {
  if (!entry.IsError()) return;
  CrashReport report = ReportOf(entry.text);
  report.attributes.emplace_back("stack_trace", Application::StackTrace());
  SendThrottledReport(std::move(report));
}

void CrashReportHandler::HandleUnhandledException() {
  const Ref<CrashReportHandler> handler = Instance();
  try {
    // A bare throw without an active exception would call std::terminate again, hence the check.
    if (std::current_exception()) throw;
  } catch (const std::exception& error) {
    handler->SendThrottledReport(ReportOf(error.what()));
  } catch (...) {
    // It has no message to report.
  }
  handler->previousHandler();
  // A terminate handler must not return, so this ends the program should the earlier one come
  // back.
  std::abort();
}

// A dropped report leaves the mark alone: after one sent at 10.0, one at 11.5 is dropped and one
// at 12.0 goes out. With ignoreTime a report skips the test but still moves the mark.
void CrashReportHandler::SendThrottledReport(CrashReport report, bool ignoreTime) {
  if (Time::Now() - lastReportTime < reportThrottleInterval && !ignoreTime) return;
  lastReportTime = Time::Now();
  report.attachments = {Folders::Profile() / CrashReportService::kLogFile};
  CrashReportService::Instance().Send(report);
}

}  // namespace dunholt
