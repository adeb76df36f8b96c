// Reminders that the device shows while the game is closed. The shipped service lists them in
// notifications.json.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "services/service.h"

namespace dunholt {

struct NotificationChannel {
  enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;
};

struct LocalNotification {
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  DateTime fireTime;
};

// Mode name "notifications"; failing refuses the permission.
class NotificationService : public Service {
 public:
  static NotificationService& Instance();

  virtual bool HasPermission(std::string_view permission) const = 0;
  virtual void RequestPermission(std::string_view permission) = 0;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Without the permission nothing will be shown, and the caller is not told.
  virtual void Send(const LocalNotification& notification, std::string_view channelId) = 0;
  virtual void CancelAll() = 0;

 protected:
  using Service::Service;
};

}  // namespace dunholt
