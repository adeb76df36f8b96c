/*
 * Builds three debug panels, for frame rate, temperatures and log, in one row at the bottom of a
 * canvas of their own. Each panel is created switched off and stored in the FPSCounter, and then a
 * build function adds its component and binds the texts or bars to it.
 */
#include "content/framework/debug_overlays.h"

#include "content/kit/kit.h"
#include "engine/ui/canvas.h"
#include "framework/debug/debug_overlays.h"

namespace dunholt {
namespace {

using namespace kit;

constexpr int kAboveEverything = 1000;
constexpr int kBars = 24;

SceneObject& AddPanel(SceneObject& row, const char* name) {
  SceneObject& panel = row.AddChild(name);
  panel.Off();
  return panel;
}

void Fill(SceneObject& panel, const Element& content) {
  content.Ink(kWhite)
      .FontSize(theme::kSmallestText)
      .Gap(2)
      .Padding(10)
      .Ground(theme::kSmoke)
      .BuildOn(panel);
}

void BuildGraph(SceneObject& panel) {
  auto& graph = panel.Add<FrameRateGraph>();
  // One element describes the bar, and building it kBars times collects as many images in
  // graph.bars. The loop below needs them, so it has to follow Fill.
  const Element bar = Swatch(theme::kGreen, 4, 40, 0).Bind(graph.bars);
  Fill(panel, Column(Label("FPS").Bind(graph.label), Row(Elements(kBars, bar)).Gap(1)));
  for (const Ref<Image>& image : graph.bars) {
    image->fillFrom = FillFrom::Bottom;
    image->SetFill(0);
  }
}

void BuildTemperatures(SceneObject& panel) {
  auto& system = panel.Add<TemperatureSystem>();
  Fill(panel, Column(Amount(Emoji("🔋"), "-").Bind(system.temperatureBatText),
                     Amount(Emoji("🌡️"), "-").Bind(system.temperatureCPUText)));
}

void BuildLog(SceneObject& panel) {
  auto& viewer = panel.Add<LogViewer>();
  Fill(panel,
       Column(Label().Size(440, 116).Align(anchor::kBottomLeft).Bind(viewer.label)).Clipped());
  // Log text may contain angle brackets, which must show as they are and not act as tags.
  viewer.label->EditStyle().readTags = false;
  viewer.label->EditStyle().wrap = false;
}

}  // namespace

void AddDebugOverlays(SceneObject& scene) {
  SceneObject& root = scene.AddChild("DebugOverlays");
  root.Add<ScreenCanvas>().order = kAboveEverything;
  SceneObject& row = Row(Elements()).Align(anchor::kBottom).At(anchor::kBottom, 0, 8).AddTo(root);
  auto& counter = root.Add<FPSCounter>();
  // The assignment stores the panel in the counter and yields that same reference for the build
  // function.
  BuildGraph(*(counter.frameRateGraph = AddPanel(row, "FrameRate")));
  BuildTemperatures(*(counter.temp = AddPanel(row, "Temperatures")));
  BuildLog(*(counter.repoter = AddPanel(row, "Log")));
}

}  // namespace dunholt
