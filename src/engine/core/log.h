// The log, and the guard that turns an exception into a logged error.
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/event.h"

namespace dunholt {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
  LogLevel level;
  std::string text;

  bool IsError() const { return level >= LogLevel::Error; }
};

namespace Log {

// Raised for every entry; crash reporting and the tests listen.
Event<const LogEntry&>& Written();
// Entries below this level do not reach standard error. Warning at first.
void SetConsoleLevel(LogLevel level);
// From any thread. An entry from another thread is raised by the next DeliverPending.
void Write(LogLevel level, std::string text);
// On the main thread, once a frame.
void DeliverPending();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
// Something outside the game went wrong (a service, a file) and the game copes.
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
// Goes to crash reporting and fails any test that did not expect it.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

// Throws for wrong content or a wrong call. It ends the current callback; the loop logs it.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// Runs one callback; an exception ends only that callback and is logged.
template <class Callback>
void Guarded(Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    Log::Write(LogLevel::Exception, error.what());
  }
}

}  // namespace dunholt
