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

  static constexpr const char* kFileName = "running.lock";

 private:
  int file_ = -1;
  bool taken_ = false;
  std::string holder_;
};

}  // namespace dunholt
