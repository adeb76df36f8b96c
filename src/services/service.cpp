/*
 * Gives services a shared table of modes, a queue of delayed answers, operator settings and
 * profile files. Answer adds to the queue and Run empties it in the services phase, subject to the
 * mode; StartTask builds on the same queue for callers that poll. ServiceName objects enter their
 * names in the table, which SetMode then changes by name.
 */
#include "services/service.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/data/json.h"
#include "engine/platform/folders.h"

namespace dunholt {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSettingsFile = "settings.json";
constexpr std::string_view kEnvironmentPrefix = "DUNHOLT_";

// A function's static exists from its first call, so ServiceName constants in different source
// files can register whatever the order in which they are constructed.
std::map<std::string, ServiceMode, std::less<>>& Modes() {
  static std::map<std::string, ServiceMode, std::less<>> modes;
  return modes;
}

const ServiceName kNetwork("network");

std::optional<std::string> ReadFromProfile(const fs::path& name) {
  if (!Folders::HasProfile()) return std::nullopt;
  std::ifstream file(Folders::Profile() / name, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

bool Store(const fs::path& name, std::string_view text, std::ios::openmode mode) {
  // A folder that could not be made shows up as a failed open below, so the error needs no check
  // here.
  std::error_code ignored;
  if (name.has_parent_path()) {
    fs::create_directories(Folders::Profile() / name.parent_path(), ignored);
  }
  std::ofstream file(Folders::Profile() / name, mode | std::ios::binary);
  file << text;
  // Closing flushes the buffer, so a write error that appears only then, such as a full disk, is
  // still seen by fail().
  file.close();
  return !file.fail();
}

// The settings file, read once in a launch.
struct SettingsFile final : System {
  SettingsFile() {
    const std::optional<std::string> text = ReadFromProfile(kSettingsFile);
    if (!text) return;
    // The parser's own message is left out: it quotes the text, which may hold a secret.
    values = Json::Parse(*text).value_or(Json());
    if (!values.IsObject()) Log::Warning("{} is not a JSON object and is ignored", kSettingsFile);
  }

  Json values;
};

Json SettingValue(std::string_view key) {
  // The key "pack_confirmation" is looked up as DUNHOLT_PACK_CONFIRMATION. A variable that is set
  // but empty still wins over the file.
  const std::string variable = std::string(kEnvironmentPrefix) + ToUpper(key);
  if (const char* value = std::getenv(variable.c_str())) return value;
  return World::Use<SettingsFile>().values[key];
}

}  // namespace

ServiceName::ServiceName(std::string name) : text_(std::move(name)) {
  // try_emplace leaves an existing entry alone, so two objects with the same text share one mode.
  Modes().try_emplace(text_, ServiceMode::Ok);
}

// The constructor added the entry and nothing erases entries, so at() finds it.
ServiceMode ServiceName::Mode() const { return Modes().at(text_); }

std::vector<std::string> Services::Names() {
  std::vector<std::string> names;
  // The map is sorted, so the names come out in alphabetical order.
  for (const auto& [name, mode] : Modes()) names.push_back(name);
  return names;
}

ServiceMode Services::ModeNamed(std::string_view modeName) {
  if (modeName == "ok") return ServiceMode::Ok;
  if (modeName == "fail") return ServiceMode::Fail;
  if (modeName == "stall") return ServiceMode::Stall;
  if (modeName == "empty") return ServiceMode::Empty;
  Fail("Unknown service mode \"{}\": use ok, fail, stall or empty", modeName);
}

void Services::SetMode(std::string_view serviceName, ServiceMode mode) {
  const auto found = Modes().find(serviceName);
  if (found == Modes().end()) {
    Fail("Unknown service \"{}\": use {}", serviceName, fmt::join(Names(), ", "));
  }
  found->second = mode;
}

void Services::ResetModes() {
  for (auto& [name, mode] : Modes()) mode = ServiceMode::Ok;
}

bool Services::IsOnline() { return kNetwork.Mode() == ServiceMode::Ok; }

std::string Services::Setting(std::string_view key, std::string_view fallback) {
  return SettingValue(key).AsText(fallback);
}

std::vector<std::string> Services::SettingList(std::string_view key) {
  const Json value = SettingValue(key);
  std::vector<std::string> list;
  for (const Json& item : value.Items()) list.push_back(item.AsText());
  const std::string text = value.AsText();
  // The text "a, b,,a" gives a, b, a: spaces and blank pieces go, while order and duplicates stay.
  for (const std::string_view piece : Split(text, ',')) list.emplace_back(Trim(piece));
  std::erase(list, "");
  return list;
}

Wait UntilAnswered(std::function<bool()> condition) {
  // Fixed when the wait is created, and in real time, so holding game time does not lengthen it.
  // Created at second 10, it ends by second 13. The end alone does not say which condition was
  // met; the caller must look at the outcome itself.
  const double deadline = Time::RealNow() + kServicePatience;
  return Until([deadline, condition = std::move(condition)] {
    return condition() || Time::RealNow() >= deadline;
  });
}

Routine WaitForTask(ServiceTask task) {
  // The coroutine keeps its own copy of task in its frame, so the reference stays valid during the
  // wait.
  co_await UntilAnswered([&task] { return task->isCompleted; });
}

void Service::Run(Phase phase) {
  // A stalled service keeps its queue untouched, and the answers run in their old order once the
  // mode changes. The mode is checked here once a frame, not before each answer.
  if (phase != Phase::Services || Mode() == ServiceMode::Stall) return;
  // What was asked in this frame, by an answer or before it, waits for the next one.
  while (!pending_.empty() && pending_.front().askedInFrame < Time::FrameCount()) {
    // Taken out before it runs, because the answer may itself call Answer and change the queue. A
    // request from frame 10 gets here in frame 11 at the earliest.
    const PendingAnswer next = std::move(pending_.front());
    pending_.pop_front();
    if (next.owner.IsAlive()) Guarded(next.answer);
  }
}

void Service::Answer(const Tracked& owner, std::function<void()> answer) {
  // The handle, unlike a reference, can still be asked whether the owner is alive after it has
  // been destroyed.
  pending_.push_back({owner.GetHandle(), Time::FrameCount(), std::move(answer)});
}

ServiceTask Service::StartTask(std::function<bool()> work) {
  auto task = std::make_shared<TaskState>();
  // The closure shares ownership of the task, so the caller may drop its pointer without harm.
  Answer(*this, [this, task, work = std::move(work)] {
    *task = {.isCompleted = true, .isFaulted = true};
    // The task is already marked completed and faulted when work starts, so an exception from work
    // leaves it that way and nobody polls for an answer that never comes. A failing service does
    // not start work at all; without work the task succeeds.
    task->isFaulted = IsFailing() || (work && !work());
  });
  return task;
}

std::optional<std::string> Service::ReadProfileFile(const fs::path& name) {
  return ReadFromProfile(name);
}

bool Service::WriteProfileFile(const fs::path& name, std::string_view text) {
  if (!Folders::HasProfile()) return false;
  // Written beside it and then renamed, so that a kill leaves the old file or the new one.
  const fs::path draft = fs::path(name) += ".new";
  // For "remote.json" the draft is "remote.json.new" in the same folder. The error code keeps a
  // failed rename from throwing, and both kinds of failure end in the warning below.
  std::error_code error;
  if (Store(draft, text, std::ios::trunc)) {
    fs::rename(Folders::Profile() / draft, Folders::Profile() / name, error);
    if (!error) return true;
  }
  Log::Warning("{} could not be written", name.string());
  return false;
}

bool Service::AppendProfileFile(const fs::path& name, std::string_view text) {
  if (!Folders::HasProfile()) return false;
  // Adds to the file in place, without a draft. No line break is added, so the caller must supply
  // its own.
  if (Store(name, text, std::ios::app)) return true;
  Log::Warning("{} could not be written", name.string());
  return false;
}

}  // namespace dunholt
