// What the game knows about itself and the machine that it runs on.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace dunholt {

namespace Application {

inline constexpr std::string_view kName = "Dunholt";
inline constexpr std::string_view kIdentifier = "com.dunholt.game";
inline constexpr std::string_view kVersion = "1.0.0";

// Hands a link to the system. Without a window it is only logged.
void OpenLink(std::string_view url);
void OpenStorePage();
// Who opens links: the window, or a test that wants to see them. Ends with the launch.
void SetLinkOpener(std::function<void(const std::string&)> open);

// The player's wish to end the game, from the window's close button. A guard that must ask first
// shows its question and returns true; the answer then calls Quit. The guard decides alone when a
// second request, made while it asks, ends the game. Both end with the launch.
void SetCloseGuard(std::function<bool()> asksFirst);
// True when the game may end now.
bool RequestClose();
// The game ends after this frame, with the usual quit.
void Quit();
bool QuitRequested();

// The calls that led here, as addresses for addr2line.
std::string StackTrace();

}  // namespace Application

struct AndroidBuild {
  std::string release;  // "14" or "13.0.1"
  int versionCode = 1;  // of the installed package
};

// The defaults describe the machine that tests and scripts see, wherever they run.
struct DeviceInfo {
  std::string model = "Test device";
  std::string operatingSystem = "Linux";
  std::string language = "en";  // the user's, as a two-letter code
  std::string uniqueId = "test-device";
  int processorCount = 8;
  int processorMhz = 2400;
  int memoryMb = 8192;
  int graphicsMemoryMb = 2048;
  std::optional<AndroidBuild> android;
};

namespace Device {

// May be assigned; back at its defaults when the launch has ended.
DeviceInfo& Info();
// Asks the operating system.
DeviceInfo Detect();

}  // namespace Device
}  // namespace dunholt
