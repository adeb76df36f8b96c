// What the game concludes about the device that it runs on.
#pragma once

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"

namespace dunholt {

namespace AndroidVersionCode {

// Of the installed package; -1 off Android.
int GetBundleVersionCode();
// The major number of the release. Off Android, or for a release without a number, it is 100, which
// no rule for old devices reaches.
int GetAndroidVersion();

}  // namespace AndroidVersionCode

DUNHOLT_ENUM(HardwareLevel, Weak, Medium, Strong);

// Logs the device's level when it starts.
class HardwareClassifier final : public Component {
 public:
  static HardwareLevel GetHardwareLevel();

 private:
  void Started() override;
};

}  // namespace dunholt
