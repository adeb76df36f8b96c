#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace dunholt::Log {
namespace {

LogLevel consoleLevel = LogLevel::Warning;
bool raising = false;

// Listeners live on the main thread, so entries from other threads wait there for the next frame.
const std::thread::id mainThread = std::this_thread::get_id();
std::mutex pendingMutex;
std::vector<LogEntry> pending;

void Raise(LogEntry entry) {
  // A listener that logs or throws must not be called about that in turn.
  if (raising) return;
  raising = true;
  Guarded([&] { Written().Raise(entry); });
  raising = false;
}

}  // namespace

Event<const LogEntry&>& Written() {
  static Event<const LogEntry&> written;
  return written;
}

void SetConsoleLevel(LogLevel level) { consoleLevel = level; }

void Write(LogLevel level, std::string text) {
  static constexpr const char* kLabels[] = {"info", "warning", "error", "exception"};
  if (level >= consoleLevel) {
    std::fprintf(stderr, "%s: %s\n", kLabels[static_cast<int>(level)], text.c_str());
  }
  if (std::this_thread::get_id() != mainThread) {
    const std::lock_guard lock(pendingMutex);
    pending.push_back({level, std::move(text)});
    return;
  }
  Raise({level, std::move(text)});
}

void DeliverPending() {
  std::vector<LogEntry> entries;
  {
    const std::lock_guard lock(pendingMutex);
    entries.swap(pending);
  }
  for (LogEntry& entry : entries) Raise(std::move(entry));
}

}  // namespace dunholt::Log
