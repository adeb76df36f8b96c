/*
 * Files each crash report as JSON, together with the recent log lines that the service has been
 * collecting since it was made. Reports are dropped unless the mode is Ok.
 */
#include "services/crash_reports.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/data/json.h"

namespace dunholt {
namespace {

const ServiceName kCrashes("crashes");

constexpr std::size_t kLogLines = 200;
// An error that repeats for hours must not fill the disk.
constexpr int kReportsPerLaunch = 20;

class LocalCrashReports final : public CrashReportService {
 public:
  LocalCrashReports()
      : CrashReportService(kCrashes), launch_(Clock::UtcNow().Text("yyyyMMdd-HHmmss")) {
    Log::Written().Subscribe(*this, [this](const LogEntry& entry) {
      log_.push_back(entry.text);
      if (log_.size() > kLogLines) log_.pop_front();
    });
  }

  void Send(const CrashReport& report) override {
    if (Mode() != ServiceMode::Ok) return;
    Json record = Json::Object({{"message", report.message}});
    for (const auto& [name, value] : report.attributes)
      record.SetAtPointer("/attributes/" + name, value);
    // Set hands back the array inside the record, so the pushes below fill the record itself.
    Json& attachments = record.Set("attachments", Json::Array());
    for (const auto& path : report.attachments) attachments.Push(path.string());
    // Overwritten by each report, so the file belongs to the latest one.
    WriteProfileFile(kLogFile, fmt::format("{}\n", fmt::join(log_, "\n")));
    // The number runs from 00 to 19 and then starts over: the 21st report of a launch replaces its
    // first. The launch time in the name keeps launches apart.
    WriteProfileFile(fmt::format("crashes/{}-{:02}.json", launch_, sent_++ % kReportsPerLaunch),
                     record.Pretty());
  }

 private:
  std::string launch_;
  std::deque<std::string> log_;
  int sent_ = 0;
};

}  // namespace

CrashReportService& CrashReportService::Instance() { return World::Use<LocalCrashReports>(); }

}  // namespace dunholt
