/*
 * Holds the launch's settings for opening links and closing the game, and gathers facts about the
 * machine. Detect fills a fresh DeviceInfo and returns it without storing it; where uname, the
 * locale or the processor file gives nothing, the defaults stay. A close request is granted at
 * once after Quit or when no guard is set, and otherwise the guard's answer decides.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <execinfo.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include <fstream>
#include <random>

#include "engine/core/launch_state.h"
#include "engine/core/log.h"

namespace dunholt {
namespace {

LaunchState<std::function<void(const std::string&)>> linkOpener;
LaunchState<DeviceInfo> deviceInfo;
LaunchState<std::function<bool()>> closeGuard;
LaunchState<bool> quitRequested;

std::optional<int> ProcessorMhz() {
  std::ifstream file("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
  int kilohertz = 0;
  // The file counts in kilohertz, so 2400000 becomes 2400; a missing or unreadable file gives
  // nothing.
  return file >> kilohertz ? std::optional(kilohertz / 1000) : std::nullopt;
}

std::optional<std::string> PreferredLanguage() {
  // SDL returns the list as one block, most preferred first, so freeing the pointer frees all
  // entries.
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
  if (!locales || !locales->language) return std::nullopt;
  return locales->language;
}

// Derived from the machine's id, which itself is not for applications to pass on.
std::string UniqueId() {
  std::string machine;
  // Without a machine id a random number stands in, and the result is then not stable between
  // calls.
  if (!(std::ifstream("/etc/machine-id") >> machine))
    machine = std::to_string(std::random_device()());
  return fmt::format("{:016x}", std::hash<std::string>()(machine.append(Application::kIdentifier)));
}

}  // namespace

void Application::OpenLink(std::string_view url) {
  Log::Info("Opening {}", url);
  if (*linkOpener) (*linkOpener)(std::string(url));
}

void Application::OpenStorePage() { OpenLink(fmt::format("market://details?id={}", kIdentifier)); }

std::string Application::StackTrace() {
  void* frames[48];
  const int count = backtrace(frames, std::size(frames));
  // The array and its texts are one allocation, so only the array is freed.
  const std::unique_ptr<char*, void (*)(void*)> lines(backtrace_symbols(frames, count), std::free);
  return lines ? fmt::format("{}", fmt::join(lines.get(), lines.get() + count, "\n")) : "";
}

void Application::SetLinkOpener(std::function<void(const std::string&)> open) {
  *linkOpener = std::move(open);
}

void Application::SetCloseGuard(std::function<bool()> asksFirst) {
  *closeGuard = std::move(asksFirst);
}

bool Application::RequestClose() {
  if (*quitRequested || !*closeGuard) return true;
  // Closing goes ahead unless the guard returns true.
  bool asks = false;
  Guarded([&] { asks = (*closeGuard)(); });
  return !asks;
}

void Application::Quit() { *quitRequested = true; }

bool Application::QuitRequested() { return *quitRequested; }

DeviceInfo& Device::Info() { return *deviceInfo; }

DeviceInfo Device::Detect() {
  DeviceInfo info;
  if (utsname system; uname(&system) == 0) {
    info.model = fmt::format("{} computer", system.machine);
    info.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
  }
  info.uniqueId = UniqueId();
  info.language = PreferredLanguage().value_or(info.language);
  info.processorCount = SDL_GetCPUCount();
  info.processorMhz = ProcessorMhz().value_or(info.processorMhz);
  info.memoryMb = SDL_GetSystemRAM();
  // GLES cannot be asked; graphics that share the main memory get about a quarter of it.
  info.graphicsMemoryMb = info.memoryMb / 4;
  return info;
}

}  // namespace dunholt
