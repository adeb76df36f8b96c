/*
 * Reads the app's version code, the major system version and a coarse strength level from what
 * Device and Screen report, afresh at each call.
 */
#include "shell/startup/device_info.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"

namespace dunholt {

int AndroidVersionCode::GetBundleVersionCode() {
  const std::optional<AndroidBuild>& android = Device::Info().android;
  return android ? android->versionCode : -1;
}

int AndroidVersionCode::GetAndroidVersion() {
  constexpr int kUnknown = 100;
  const std::optional<AndroidBuild>& android = Device::Info().android;
  if (!android) return kUnknown;
  // Takes the text before the first dot, so "8.1.0" gives 8. Without a dot, find returns npos and
  // substr keeps the whole text: "13" gives 13.
  return ParseInt(android->release.substr(0, android->release.find('.'))).value_or(kUnknown);
}

HardwareLevel HardwareClassifier::GetHardwareLevel() {
  const DeviceInfo& device = Device::Info();
  // One low figure is enough for Weak, while Medium needs all four of its figures within bounds. A
  // device that passes here with 8 cores is therefore Strong, even at 1800 MHz.
  const bool weak = device.processorCount < 4 || device.processorMhz < 1500 ||
                    device.memoryMb < 2000 || device.graphicsMemoryMb < 1000 ||
                    Screen::Width() <= 1280;
  if (weak) return HardwareLevel::Weak;
  const bool medium = device.processorCount <= 6 && device.processorMhz <= 2000 &&
                      device.memoryMb <= 4000 && device.graphicsMemoryMb <= 2000;
  return medium ? HardwareLevel::Medium : HardwareLevel::Strong;
}

void HardwareClassifier::Started() { Log::Info("phone_is_{}", EnumName(GetHardwareLevel())); }

}  // namespace dunholt
