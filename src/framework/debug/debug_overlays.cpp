/*
 * Feeds the test overlays. FPSCounter waits for the IsTest event and then shows its three objects.
 * Frame rate and temperatures are sampled by endless routines that start when their component is
 * shown, while the log view is driven by the log's own event. A failed sensor read ends up as a
 * warning in that same log.
 */
#include "framework/debug/debug_overlays.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "framework/events/game_event.h"

namespace dunholt {
namespace {

constexpr float kSampleSeconds = 0.25f;
constexpr float kFullBarRate = 90;

constexpr float kRefreshSeconds = 2;
constexpr float kHottestGreen = 36;
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kRed{1, 0, 0, 1};

// In tenths of a degree.
constexpr const char* kBatteryFiles[] = {"sys/class/power_supply/battery/temp",
                                         "sys/class/power_supply/BAT0/temp"};
// In thousandths of a degree.
constexpr const char* kProcessorFiles[] = {
    "sys/class/thermal/thermal_zone0/temp", "sys/class/thermal/thermal_zone1/temp",
    "sys/class/thermal/thermal_zone2/temp", "sys/devices/virtual/thermal/thermal_zone0/temp",
    "sys/devices/virtual/thermal/thermal_zone1/temp"};

constexpr std::size_t kLogLines = 5;

// Throws when a file is there but cannot be read.
std::optional<float> FirstNumber(const std::filesystem::path& root,
                                 std::span<const char* const> files) {
  for (const char* name : files) {
    if (!std::filesystem::exists(root / name)) continue;
    std::ifstream file(root / name);
    if (!file) Fail("cannot open {}", name);
    const std::string text(std::istreambuf_iterator<char>(file), {});
    // Text that holds no number falls through to the next file, as a missing file does, so the
    // names stand in order of preference.
    if (const std::optional<float> number = ParseFloat(text)) return number;
  }
  return std::nullopt;
}

}  // namespace

void FPSCounter::Created() { GameEvent::IsTest.Subscribe(*this, &FPSCounter::ActiveMe); }

void FPSCounter::Started() {
  frameRateGraph->Off();
  temp->Off();
}

void FPSCounter::ActiveMe() {
  for (const Ref<SceneObject>& overlay : {frameRateGraph, temp, repoter}) overlay->On();
}

Routine FrameRateGraph::Sample() {
  for (;;) {
    const double startTime = Time::RealNow();
    const std::int64_t startFrame = Time::FrameCount();
    co_await RealSeconds(kSampleSeconds);
    const auto frames = static_cast<double>(Time::FrameCount() - startFrame);
    // Divides by the time that really passed, since the wait can overrun: 18 frames in 0.3 seconds
    // still make 60 FPS.
    const auto rate = static_cast<float>(frames / (Time::RealNow() - startTime));
    label->SetText(fmt::format("{:.0f} FPS", rate));
    // Going upwards, each fill is read before it is overwritten, and the last bar is freed for the
    // newest sample. There must be at least one bar.
    for (std::size_t i = 1; i < bars.size(); ++i) bars[i - 1]->SetFill(bars[i]->Fill());
    bars.back()->SetFill(rate / kFullBarRate);
  }
}

float TemperatureSystem::GetDeviceTemperature() const {
  try {
    if (const std::optional<float> tenths = FirstNumber(systemRoot, kBatteryFiles))
      return *tenths / 10;
    // Caught just below, so a missing battery sensor is logged like an unreadable one. A missing
    // processor sensor gives kUnknown without a warning.
    Fail("no battery sensor");
  } catch (const std::exception& error) {
    Log::Warning("Could not retrieve temperature: {}", error.what());
    return kUnknown;
  }
}

float TemperatureSystem::GetCPUTemperature() const {
  try {
    const std::optional<float> thousandths = FirstNumber(systemRoot, kProcessorFiles);
    return thousandths ? *thousandths / 1000 : kUnknown;
  } catch (const std::exception& error) {
    Log::Warning("Không thể lấy nhiệt độ CPU: {}", error.what());
    return kUnknown;
  }
}

Routine TemperatureSystem::Refresh() {
  for (;;) {
    const float battery = GetDeviceTemperature();
    // An unknown reading leaves the previous text standing.
    if (battery != kUnknown) temperatureBatText->SetText(ShortestText(battery));
    const float processor = GetCPUTemperature();
    if (processor != kUnknown) temperatureCPUText->SetText(ShortestText(processor));
    // kUnknown is -1 and so counts as green.
    temperatureCPUText->SetColor(processor > kHottestGreen ? kRed : kGreen);
    co_await Seconds(kRefreshSeconds);
  }
}

void LogViewer::Shown() { Listen(Log::Written(), &LogViewer::Append); }

void LogViewer::Append(const LogEntry& entry) {
  std::string line = entry.text.substr(0, entry.text.find('\n'));
  // Compares with the newest line only: a warning repeated at every refresh takes one row, but A,
  // B, A takes three.
  if (!lines.empty() && lines.back() == line) return;
  lines.push_back(std::move(line));
  if (lines.size() > kLogLines) lines.pop_front();
  label->SetText(fmt::format("{}", fmt::join(lines, "\n")));
}

}  // namespace dunholt
