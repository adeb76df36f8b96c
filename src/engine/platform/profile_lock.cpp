#include "engine/platform/profile_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/log.h"

namespace dunholt {
namespace {

constexpr std::size_t kLongestHolder = 32;
// Each try loses only to another copy that replaced the file between its opening and its lock.
constexpr int kTries = 5;

std::string ReadHolder(int file) {
  char text[kLongestHolder] = {};
  const ssize_t length = pread(file, text, sizeof(text) - 1, 0);
  std::string holder(text, length > 0 ? static_cast<std::size_t>(length) : 0);
  while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
  return holder;
}

void WriteHolder(int file) {
  const std::string holder = std::to_string(getpid()) + "\n";
  if (ftruncate(file, 0) != 0 || pwrite(file, holder.data(), holder.size(), 0) < 0) {
    Log::Info("Cannot note the process in the profile's lock: {}", std::strerror(errno));
  }
}

// Whether the path still leads to the open file.
bool IsAt(int file, const std::string& path) {
  struct stat opened {};
  struct stat named {};
  return fstat(file, &opened) == 0 && stat(path.c_str(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

bool IsLinkToNowhere(const std::string& path) {
  struct stat link {};
  struct stat target {};
  return lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode) &&
         stat(path.c_str(), &target) != 0;
}

int OpenLockFile(const std::string& path) {
  // Not handed on to what the game starts (a browser, a file dialog), which could outlive it.
  constexpr int kToLock = O_RDWR | O_CREAT | O_CLOEXEC;
  int file = open(path.c_str(), kToLock, 0644);
  if (file >= 0) return file;
  int error = errno;
  // A lock file that was a link to nowhere left the profile without a lock, free for a second copy.
  if (IsLinkToNowhere(path) && unlink(path.c_str()) == 0) {
    file = open(path.c_str(), kToLock, 0644);
    if (file >= 0) return file;
    error = errno;
  }
  file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // The reason to tell is why the lock cannot be made, not why there is none to read.
  if (file < 0) errno = error;
  return file;
}

}  // namespace

ProfileLock::ProfileLock(const std::filesystem::path& folder)
    : path_((folder / kFileName).string()) {
  Take();
}

ProfileLock::~ProfileLock() { Release(); }

bool ProfileLock::Keep() {
  // A profile folder deleted under a running game was made again by its next save without a lock.
  if (file_ >= 0 && IsAt(file_, path_)) return true;
  Release();
  Take();
  return taken_;
}

void ProfileLock::Take() {
  const std::string folder = std::filesystem::path(path_).parent_path().string();
  holder_.clear();
  taken_ = true;
  for (int tried = 0; tried < kTries; ++tried) {
    const int file = OpenLockFile(path_);
    if (file < 0) {
      return Log::Warning("The profile {} cannot hold a lock ({}); it is used without one", folder,
                          std::strerror(errno));
    }
    if (flock(file, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      if (error == EWOULDBLOCK) {
        taken_ = false;
        holder_ = ReadHolder(file);
      } else {
        Log::Warning("Cannot lock the profile {} ({}); it is used without a lock", folder,
                     std::strerror(error));
      }
      close(file);
      return;
    }
    if (IsAt(file, path_)) {
      file_ = file;
      WriteHolder(file_);
      return;
    }
    close(file);
  }
  Log::Warning("The lock of the profile {} keeps being replaced; it is used without one", folder);
}

void ProfileLock::Release() {
  if (file_ >= 0) close(file_);
  file_ = -1;
}

}  // namespace dunholt
