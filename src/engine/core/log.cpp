#include "engine/core/log.h"

#include <cstdio>

namespace dunholt::Log {
namespace {

LogLevel consoleLevel = LogLevel::Warning;
bool raising = false;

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
  // A listener that logs or throws must not be called about that in turn.
  if (raising) return;
  raising = true;
  Guarded([&] { Written().Raise({level, std::move(text)}); });
  raising = false;
}

}  // namespace dunholt::Log
