// What every outside service shares: answers that arrive in a later frame, a mode that makes it
// misbehave on request, and the operator's settings.
//
// A service is a small interface derived from Service, with a static Instance() that names the
// implementation. The shipped ones work offline, inside the profile folder.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/routine.h"
#include "engine/scene/world.h"

namespace dunholt {

enum class ServiceMode {
  Ok,
  Fail,   // every request is answered with an error
  Stall,  // no request is answered until the mode changes
  Empty,  // requests succeed, but there is nothing to offer
};

// Files a service under the name that its mode goes by: `const ServiceName kName("remote");`.
class ServiceName {
 public:
  explicit ServiceName(std::string name);

  const std::string& Text() const { return text_; }
  ServiceMode Mode() const;

 private:
  std::string text_;
};

namespace Services {

std::vector<std::string> Names();
// Both throw for an unknown name. A mode outlasts the launch.
ServiceMode ModeNamed(std::string_view modeName);
void SetMode(std::string_view serviceName, ServiceMode mode);
void ResetModes();

// Whether the device can reach any network; the mode "fail" of "network" takes it away.
bool IsOnline();

// An address, id or secret of the operator. "ads_sdk_key" is the environment's DUNHOLT_ADS_SDK_KEY,
// else that member of settings.json in the profile folder, else `fallback`. Never log one.
std::string Setting(std::string_view key, std::string_view fallback = "");
// A setting that is an array of texts, or one text with commas.
std::vector<std::string> SettingList(std::string_view key);

}  // namespace Services

// A request whose caller polls for the outcome.
struct TaskState {
  bool isCompleted = false;
  bool isFaulted = false;

  bool Succeeded() const { return isCompleted && !isFaulted; }
};
using ServiceTask = std::shared_ptr<const TaskState>;

// Real seconds after which the game stops waiting for a service and goes on without it.
inline constexpr float kServicePatience = 3;
// These end when the task has completed, or the condition holds, or that patience has run out.
Routine WaitForTask(ServiceTask task);
Wait UntilAnswered(std::function<bool()> condition);

class Service : public System {
 public:
  void Run(Phase phase) override;

 protected:
  explicit Service(const ServiceName& name) : name_(name) {}

  ServiceMode Mode() const { return name_.Mode(); }
  bool IsFailing() const { return Mode() == ServiceMode::Fail; }

  // Runs `answer` in the next frame that finds the service not stalled, in the order of asking,
  // unless its owner is gone by then.
  void Answer(const Tracked& owner, std::function<void()> answer);
  // A task that completes like an answer. It is faulted when the service is failing, and otherwise
  // when `work` returns false.
  ServiceTask StartTask(std::function<bool()> work = {});

  // Files in the profile folder. A failure is a warning, never an exception, and without a profile
  // nothing is kept.
  static std::optional<std::string> ReadProfileFile(const std::filesystem::path& name);
  static bool WriteProfileFile(const std::filesystem::path& name, std::string_view text);
  static bool AppendProfileFile(const std::filesystem::path& name, std::string_view text);

 private:
  struct PendingAnswer {
    Handle owner;
    std::int64_t askedInFrame;
    std::function<void()> answer;
  };

  const ServiceName& name_;
  std::deque<PendingAnswer> pending_;
};

}  // namespace dunholt
