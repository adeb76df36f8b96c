/*
 * Translates the reminder texts once at the start, then asks for the permission and registers the
 * channel that the reminders are sent on. Each loss of focus cancels what was scheduled and sends
 * the whole list again, timed from that moment. The texts stay in the language they were read in
 * until GetDescriptions runs again.
 */
#include "shell/online/notification_manager.h"

#include "engine/core/log.h"
#include "engine/text/localisation.h"
#include "services/notifications.h"

namespace dunholt {
namespace {

// One reminder per icon; the position also picks the text, so the first icon goes with
// Notification/txt_1.
constexpr const char* kIcons[] = {"🆕 ", "⏰ ", "💰 ", "⚡ ", "🛒 "};
constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
constexpr const char* kChannelId = "channel_id";
constexpr int kHoursBetween = 8;

}  // namespace

void NotificationManager::Started() {
  GetDescriptions();
  RequestAuthorizationAndroid();
  RegisterNotificationChannel();
}

void NotificationManager::GetDescriptions() {
  // The term numbers come from the list's size, so a second reading must start from an empty list
  // to begin at 1 again.
  descriptions.clear();
  for (const char* icon : kIcons) {
    const std::string term = fmt::format("Notification/txt_{}", descriptions.size() + 1);
    descriptions.push_back(icon + Localisation::Translate(term));
  }
}

void NotificationManager::RequestAuthorizationAndroid() {
  NotificationService& centre = NotificationService::Instance();
  if (!centre.HasPermission(kPermission)) centre.RequestPermission(kPermission);
}

void NotificationManager::RegisterNotificationChannel() {
  NotificationService::Instance().RegisterChannel(
      {kChannelId, "Default Channel", "Generic notifications"});
}

void NotificationManager::ApplicationFocused(bool focused) {
  if (focused) return;
  // Without this, reminders from earlier losses of focus would pile up beside the new ones.
  NotificationService::Instance().CancelAll();
  SetupNotifications();
}

void NotificationManager::SetupNotifications() const {
  if (descriptions.empty()) return Log::Warning("Descriptions list is empty or null.");
  int hours = 0;
  // The hours grow before each call, so the five reminders fall 8, 16, 24, 32 and 40 hours from
  // now.
  for (const std::string& text : descriptions)
    SendNotificationAndroid(text, hours += kHoursBetween);
}

void NotificationManager::SendNotificationAndroid(const std::string& text, int fireTimeInHours) {
  const LocalNotification notification{text, "icon_0", "icon_1",
                                       Clock::Now().AddHours(fireTimeInHours)};
  NotificationService::Instance().Send(notification, kChannelId);
}

}  // namespace dunholt
