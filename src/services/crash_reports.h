// Where errors are reported. The shipped service files the latest reports in the profile's crashes/
// folder, and fills the attachment with the log's last lines.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "services/service.h"

namespace dunholt {

struct CrashReport {
  std::string message;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<std::filesystem::path> attachments;
};

// Mode name "crashes".
class CrashReportService : public Service {
 public:
  // In the profile folder.
  static constexpr std::string_view kLogFile = "log.txt";

  static CrashReportService& Instance();

  virtual void Send(const CrashReport& report) = 0;

 protected:
  using Service::Service;
};

}  // namespace dunholt
