// The key-value store that outlives the process. Writes collect in memory and reach the disk
// together, with a commit, so after any kill it holds the old state or the new one.
#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/platform/profile_lock.h"

namespace dunholt {

// Why the disk turned a commit down, as far as the one who plays can do something about it. InUse:
// another copy of the game holds the folder.
enum class DiskTrouble { None, Full, ReadOnly, Missing, InUse, Other };

// What a commit met with. The reason is the technical one, for the log.
struct CommitOutcome {
  DiskTrouble trouble = DiskTrouble::None;
  std::string reason;

  bool Succeeded() const { return trouble == DiskTrouble::None; }
};

// What the launch found when it read the folder. A damaged file is set aside under a new name.
struct LoadReport {
  std::vector<std::filesystem::path> setAside;
  // The spare copy was read in place of the file.
  bool usedCopy = false;
};

// Never throws: trouble with the disk is logged as a warning and the game goes on from memory.
class PreferenceStore {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  // In memory only.
  PreferenceStore();
  // Reads prefs.db of the folder. A damaged file is set aside and the last good copy is used. With
  // the folder's lock, every commit keeps it first, and is turned down while another copy holds it.
  explicit PreferenceStore(const std::filesystem::path& folder,
                           std::unique_ptr<ProfileLock> lock = nullptr);
  // Drops what was not committed, once a commit on its way has reached the disk.
  ~PreferenceStore();

  bool Has(std::string_view key) const { return values_.contains(key); }
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;

  void SetString(std::string_view key, std::string value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void Delete(std::string_view key);

  // Writes every change in one transaction. After a failure the changes wait for the next commit.
  // In the game only a save commits, so that no flag is stored ahead of the document.
  bool Commit();
  // The same on a thread of its own, so that the caller does not wait for the disk; a failure is
  // logged from there. Commits reach the disk in the order they were made. On a set clock the
  // caller waits after all (background.h).
  void CommitInBackground();
  // Returns once a commit on its way has reached the disk or failed.
  void WaitForDisk();
  // Whether a commit in the background is still on its way.
  bool IsWriting() const { return writing_; }
  // Of the last commit that has ended; waits for one on its way.
  const CommitOutcome& LastCommit();
  const LoadReport& Loaded() const { return loaded_; }

 private:
  class Disk;

  Values values_;
  LoadReport loaded_;
  CommitOutcome lastCommit_;
  std::atomic<bool> writing_ = false;
  std::unique_ptr<Disk> disk_;
  // Only this thread touches the disk while it runs.
  std::thread writer_;
};

// The store of this launch: in memory until OpenPreferences, and dropped when the launch ends.
PreferenceStore& Preferences();
void OpenPreferences(const std::filesystem::path& profileFolder, std::unique_ptr<ProfileLock> lock);

// One value of the folder's file, read without writing anything; none where the file is absent,
// cannot be read or lacks the key.
std::optional<std::string> PeekPreference(const std::filesystem::path& folder,
                                          std::string_view key);

}  // namespace dunholt
