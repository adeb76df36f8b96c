#include "engine/storage/preferences.h"

#include <csignal>
#include <optional>

#include "engine/core/background.h"
#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/preference_file.h"

namespace dunholt {

namespace fs = std::filesystem;

namespace {
constexpr const char* kFileName = "prefs.db";
constexpr const char* kCopyName = "prefs.good.db";
}  // namespace

// The file and its spare copy, and what to do when either lets us down.
class PreferenceStore::Disk {
 public:
  Disk(const fs::path& folder, std::unique_ptr<ProfileLock> lock)
      : folder_(folder),
        file_(folder / kFileName),
        copy_(folder / kCopyName),
        lock_(std::move(lock)) {}

  Values Load() {
    std::optional<Values> values;
    try {
      values = ReadOrSetAside(file_);
      hasSeenFile_ = true;
    } catch (const std::exception& error) {
      Log::Warning("Cannot read {}: {}", file_.string(), error.what());
    }
    // Without a file of its own the copy is stale, unless the file was set aside as damaged.
    std::error_code ignored;
    if (!values && (!hasSeenFile_ || fs::exists(AsidePath(file_, 1), ignored))) values = ReadCopy();
    loaded_ = values.value_or(Values());
    return loaded_;
  }

  CommitOutcome Store(const Values& values) {
    if (values == stored_) return {};
    try {
      KeepTheFolder();
      RequireNothingUnseen();
      Write(file_, values, Durability::SurvivesPowerLoss);
    } catch (const std::exception& error) {
      Log::Warning("Cannot write {}: {}", file_.string(), error.what());
      return {TroubleOf(error), error.what()};
    }
    stored_ = values;
    try {
      Write(copy_, values, Durability::SurvivesKill);
    } catch (const std::exception& error) {
      Log::Warning("Cannot write {}: {}", copy_.string(), error.what());
    }
    return {};
  }

  LoadReport report;

 private:
  static fs::path AsidePath(const fs::path& file, int number) {
    return fmt::format("{}.damaged-{}", file.string(), number);
  }

  static DiskTrouble TroubleOf(const std::exception& error) {
    if (const auto* storage = dynamic_cast<const StorageError*>(&error)) return storage->trouble;
    if (const auto* system = dynamic_cast<const fs::filesystem_error*>(&error)) {
      return dunholt::TroubleOf(system->code().value());
    }
    return DiskTrouble::Other;
  }

  void SetAside(const fs::path& file, const StorageError& damage) {
    int number = 1;
    while (fs::exists(AsidePath(file, number))) ++number;
    const fs::path aside = AsidePath(file, number);
    fs::rename(file, aside);
    report.setAside.push_back(aside);
    Log::Warning("{} is damaged ({}) and is kept as {}", file.string(), damage.what(),
                 aside.string());
  }

  // Nothing when the file is absent, or was damaged and now is.
  std::optional<Values> ReadOrSetAside(const fs::path& file) {
    if (!fs::exists(file)) return std::nullopt;
    try {
      return ReadPreferenceFile(file);
    } catch (const StorageError& error) {
      if (!error.isDamage) throw;
      SetAside(file, error);
      return std::nullopt;
    }
  }

  void Write(const fs::path& file, const Values& values, Durability durability) {
    fs::create_directories(file.parent_path());
    try {
      WritePreferenceFile(file, values, durability);
    } catch (const StorageError& error) {
      if (!error.isDamage) throw;
      SetAside(file, error);
      WritePreferenceFile(file, values, durability);
    }
  }

  std::optional<Values> ReadCopy() {
    try {
      std::optional<Values> values = ReadOrSetAside(copy_);
      report.usedCopy = values.has_value();
      return values;
    } catch (const std::exception& error) {
      Log::Warning("Cannot read {}: {}", copy_.string(), error.what());
      return std::nullopt;
    }
  }

  // The folder may have been deleted, and another copy of the game started on it, since the launch.
  void KeepTheFolder() {
    if (!lock_) return;
    fs::create_directories(folder_);
    if (!lock_->Keep()) {
      throw StorageError("another copy of the game holds the folder", false, DiskTrouble::InUse);
    }
  }

  // A file that was out of reach at the launch may hold a game that this launch knows nothing of.
  void RequireNothingUnseen() {
    if (hasSeenFile_) return;
    const std::optional<Values> values = ReadOrSetAside(file_);
    if (values && *values != loaded_) Fail("it holds data that this launch could not load");
    hasSeenFile_ = true;
  }

  fs::path folder_;
  fs::path file_;
  fs::path copy_;
  std::unique_ptr<ProfileLock> lock_;
  bool hasSeenFile_ = false;
  Values loaded_;
  std::optional<Values> stored_;
};

PreferenceStore::PreferenceStore() = default;
PreferenceStore::~PreferenceStore() { WaitForDisk(); }

PreferenceStore::PreferenceStore(const fs::path& folder, std::unique_ptr<ProfileLock> lock)
    : disk_(std::make_unique<Disk>(folder, std::move(lock))) {
  values_ = disk_->Load();
  loaded_ = std::exchange(disk_->report, {});
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::string(fallback) : found->second;
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  return ParseInt(GetString(key)).value_or(fallback);
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  return ParseFloat(GetString(key)).value_or(fallback);
}

void PreferenceStore::SetString(std::string_view key, std::string value) {
  values_[std::string(key)] = std::move(value);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
  SetString(key, std::to_string(value));
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
  SetString(key, ShortestText(value));
}

void PreferenceStore::Delete(std::string_view key) { values_.erase(std::string(key)); }

bool PreferenceStore::Commit() {
  WaitForDisk();
  if (disk_) lastCommit_ = disk_->Store(values_);
  return lastCommit_.Succeeded();
}

void PreferenceStore::CommitInBackground() {
  WaitForDisk();
  if (!disk_) return;
  writing_ = true;
  // A copy, so that the values can change meanwhile.
  writer_ = std::thread([this, values = values_] {
    lastCommit_ = disk_->Store(values);
    writing_ = false;
  });
  // So that a failure is told in a known frame.
  if (Background::Waits()) WaitForDisk();
}

void PreferenceStore::WaitForDisk() {
  if (writer_.joinable()) writer_.join();
}

const CommitOutcome& PreferenceStore::LastCommit() {
  WaitForDisk();
  return lastCommit_;
}

namespace {
LaunchState<std::unique_ptr<PreferenceStore>> launchStore;
}

PreferenceStore& Preferences() {
  if (!*launchStore) *launchStore = std::make_unique<PreferenceStore>();
  return **launchStore;
}

void OpenPreferences(const fs::path& profileFolder, std::unique_ptr<ProfileLock> lock) {
  // A write past the system's limit on a file's size ended the game with a signal, before the
  // failed save could be told; ignored, it fails as a write that says why.
  std::signal(SIGXFSZ, SIG_IGN);
  *launchStore = std::make_unique<PreferenceStore>(profileFolder, std::move(lock));
}

std::optional<std::string> PeekPreference(const fs::path& folder, std::string_view key) {
  const fs::path file = folder / kFileName;
  std::error_code ignored;
  if (!fs::exists(file, ignored)) return std::nullopt;
  try {
    const PreferenceStore::Values values = ReadPreferenceFile(file, Access::Untouched);
    const auto found = values.find(key);
    if (found != values.end()) return found->second;
  } catch (const std::exception& error) {
    Log::Info("Cannot look into {}: {}", file.string(), error.what());
  }
  return std::nullopt;
}

}  // namespace dunholt
