#include "engine/platform/profile_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/log.h"

namespace dunholt {
namespace {

constexpr std::size_t kLongestHolder = 32;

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

}  // namespace

ProfileLock::ProfileLock(const std::filesystem::path& folder) {
  const std::string path = (folder / kFileName).string();
  // Not handed on to what the game starts (a browser, a file dialog), which could outlive it.
  file_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (file_ < 0) file_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file_ < 0) {
    Log::Warning("The profile {} cannot hold a lock ({}); it is used without one", folder.string(),
                 std::strerror(errno));
    taken_ = true;
    return;
  }
  if (flock(file_, LOCK_EX | LOCK_NB) == 0) {
    taken_ = true;
    WriteHolder(file_);
    return;
  }
  if (errno != EWOULDBLOCK) {
    Log::Warning("Cannot lock the profile {} ({}); it is used without a lock", folder.string(),
                 std::strerror(errno));
    taken_ = true;
    return;
  }
  holder_ = ReadHolder(file_);
}

ProfileLock::~ProfileLock() {
  if (file_ >= 0) close(file_);
}

}  // namespace dunholt
