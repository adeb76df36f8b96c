// Support mail, and the choice of a file to go with it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "services/service.h"

namespace dunholt {

struct SupportMail {
  std::string subject;
  std::string text;
  // Empty for none.
  std::filesystem::path attachment;
};

struct MailOutcome {
  // Empty on success.
  std::string error;
  std::string response;
};

// Mode name "mail". It posts to the operator's mail service; docs/services.md lists the settings.
class MailService : public Service {
 public:
  static constexpr float kTimeLimit = 30;
  static constexpr std::uintmax_t kLargestAttachment = 10 << 20;

  static MailService& Instance();

  virtual void Send(const Tracked& owner, SupportMail mail,
                    std::function<void(const MailOutcome&)> done) = 0;

 protected:
  using Service::Service;
};

// Mode name "files"; failing refuses the permission. It opens the desktop's own dialog.
class FilePickerService : public Service {
 public:
  static FilePickerService& Instance();

  virtual void RequestPermission(const Tracked& owner, std::function<void(bool granted)> done) = 0;
  // The path is empty when the player cancels.
  virtual void PickFile(const Tracked& owner,
                        std::function<void(const std::string& path)> done) = 0;

 protected:
  using Service::Service;
};

}  // namespace dunholt
