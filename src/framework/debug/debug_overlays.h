// The three overlays behind the settings' hidden test switch: frame rate, temperatures and the log.
#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace dunholt {

class Image;
class Text;
struct LogEntry;

class FPSCounter : public Component {
 public:
  Ref<SceneObject> frameRateGraph;
  Ref<SceneObject> temp;
  Ref<SceneObject> repoter;

  void ActiveMe();

 private:
  void Created() override;
  void Started() override;
};

// One bar for each of the last quarter seconds.
class FrameRateGraph : public Component {
 public:
  Ref<Text> label;
  std::vector<Ref<Image>> bars;

 private:
  void Shown() override { StartRoutine(Sample()); }
  Routine Sample();
};

class TemperatureSystem : public Component {
 public:
  static constexpr float kUnknown = -1;

  Ref<Text> temperatureBatText;
  Ref<Text> temperatureCPUText;
  // Where the system's sensor files are.
  std::filesystem::path systemRoot = "/";

  // In degrees Celsius.
  float GetDeviceTemperature() const;
  float GetCPUTemperature() const;

 private:
  void Shown() override { StartRoutine(Refresh()); }
  Routine Refresh();
};

// The last lines of the log.
class LogViewer : public Component {
 public:
  Ref<Text> label;

 private:
  void Shown() override;
  void Append(const LogEntry& entry);

  std::deque<std::string> lines;
};

}  // namespace dunholt
