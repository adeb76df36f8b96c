/*
 * Keeps channels and reminders as JSON in memory and writes both to the schedule file whenever the
 * reminders change. The permission must have been answered and the channel registered before Send;
 * otherwise the reminder is dropped. The base class Service delays the permission answer to a
 * later frame.
 */
#include "services/notifications.h"

#include "engine/data/json.h"

namespace dunholt {
namespace {

const ServiceName kNotifications("notifications");

constexpr std::string_view kScheduleFile = "notifications.json";

class LocalNotifications final : public NotificationService {
 public:
  LocalNotifications() : NotificationService(kNotifications) {}

  bool HasPermission(std::string_view) const override { return isPermitted_; }

  void RequestPermission(std::string_view) override {
    // A Send in the same frame as the request is still dropped. Asking again while the service
    // fails takes back a permission granted before.
    Answer(*this, [this] { isPermitted_ = !IsFailing(); });
  }

  void RegisterChannel(const NotificationChannel& channel) override {
    // Changes memory only; the channel reaches the file with the next Send or CancelAll.
    channels_.Set(channel.id, Json::Object({{"name", channel.name},
                                            {"description", channel.description},
                                            {"importance", static_cast<int>(channel.importance)}}));
  }

  void Send(const LocalNotification& notification, std::string_view channelId) override {
    if (!isPermitted_ || !channels_.Has(channelId)) return;
    pending_.Push(Json::Object({{"channel", channelId},
                                {"text", notification.text},
                                {"smallIcon", notification.smallIcon},
                                {"largeIcon", notification.largeIcon},
                                {"fireTime", notification.fireTime.Text()}}));
    Store();
  }

  void CancelAll() override {
    // Channels stay registered, so a later Send needs no new registration.
    pending_ = Json::Array();
    Store();
  }

 private:
  void Store() const {
    WriteProfileFile(kScheduleFile,
                     Json::Object({{"channels", channels_}, {"pending", pending_}}).Pretty());
  }

  Json channels_ = Json::Object();
  Json pending_ = Json::Array();
  bool isPermitted_ = false;
};

}  // namespace

NotificationService& NotificationService::Instance() { return World::Use<LocalNotifications>(); }

}  // namespace dunholt
