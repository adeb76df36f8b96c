// Keeps a profile folder to one running game, so that two copies never save over each other. The
// system lets go of the lock when the process ends in any way, also when it is killed.
#pragma once

#include <filesystem>
#include <string>

namespace dunholt {

class ProfileLock {
 public:
  // Takes the lock if no other process holds it. A folder that cannot hold a lock file (one that is
  // read-only) is taken without one: nothing can be saved there to overwrite.
  explicit ProfileLock(const std::filesystem::path& folder);
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;
  ~ProfileLock();

  bool IsTaken() const { return taken_; }
  // The process that holds it, when this one does not; empty when that is not known.
  const std::string& Holder() const { return holder_; }

  // Before anything is saved in the folder, which may have been deleted and made again, or had its
  // lock file replaced, meanwhile: takes the lock again where the file is no longer the one held.
  // False when another copy of the game holds it now.
  bool Keep();

  static constexpr const char* kFileName = "running.lock";

 private:
  void Take();
  void Release();

  std::string path_;
  // Open only while its lock is held.
  int file_ = -1;
  bool taken_ = false;
  std::string holder_;
};

}  // namespace dunholt
