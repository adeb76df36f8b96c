// Reminds the player to come back: each time the game loses the focus, five reminders are scheduled
// afresh.
#pragma once

#include <string>
#include <vector>

#include "framework/singleton.h"

namespace dunholt {

class NotificationManager : public SingletonDontDestroy<NotificationManager> {
 public:
  // Reads the texts again, in the present language.
  void GetDescriptions();

 private:
  void Started() override;
  void ApplicationFocused(bool focused) override;
  void SetupNotifications() const;
  static void RequestAuthorizationAndroid();
  static void RegisterNotificationChannel();
  static void SendNotificationAndroid(const std::string& text, int fireTimeInHours);

  std::vector<std::string> descriptions;
};

}  // namespace dunholt
