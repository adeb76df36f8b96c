/*
 * Keeps canvases laid out and their triangles up to date. A shown canvas registers with Canvases
 * and queues itself for layout; the layout phase fits the screen canvases, then settles the queue
 * in a few passes. Triangles lays out once more if needed and repaints the tree after a layout
 * request or a restart of the atlas, and otherwise returns the mesh it kept.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "engine/ui/atlas.h"
#include "engine/ui/brush.h"
#include "engine/ui/canvases.h"

namespace dunholt {

std::vector<Ref<ScreenCanvas>> Canvases::OnScreen() const {
  std::vector<Ref<ScreenCanvas>> sorted = onScreen_;
  std::ranges::stable_sort(sorted, {}, [](const Ref<ScreenCanvas>& each) { return each->order; });
  return sorted;
}

void Canvases::AfterLayout(const Tracked& owner, std::function<void()> call) {
  afterLayout_.push_back({owner.GetHandle(), std::move(call)});
}

void Canvases::Run(Phase phase) {
  if (phase != Phase::Layout) return;
  // Before the passes, because fitting a new screen size invalidates the layout that they then
  // settle.
  for (const Ref<Canvas> canvas : onScreen_) canvas->FitScreen();
  // A list fills once it has its size, and then its rows need theirs. More waits for the next
  // frame.
  constexpr int kMostPasses = 4;
  for (int pass = 0; pass < kMostPasses; ++pass) {
    // Taking the list out first lets layouts and calls queue more for the next pass. The flag is
    // cleared before LayoutNow, so that the same canvas can queue again.
    for (const Ref<Canvas>& canvas : std::exchange(awaitingLayout_, {})) {
      if (!canvas) continue;
      canvas->awaitsLayout_ = false;
      if (canvas->IsShown()) Guarded([&] { canvas->GetWidget().LayoutNow(); });
    }
    for (const Call& each : std::exchange(afterLayout_, {})) {
      if (each.owner.IsAlive()) Guarded(each.call);
    }
  }
}

void Canvases::Add(Canvas& canvas) {
  if (auto* screen = dynamic_cast<ScreenCanvas*>(&canvas)) onScreen_.push_back(screen);
  if (auto* sheet = dynamic_cast<WorldCanvas*>(&canvas)) inWorld_.push_back(sheet);
}

void Canvases::Remove(Canvas& canvas) {
  const auto isIt = [&canvas](const auto& each) { return each.Pointer() == &canvas; };
  std::erase_if(onScreen_, isIt);
  std::erase_if(inWorld_, isIt);
}

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

void Canvas::Shown() {
  StartPointers();
  StartCanvasPainter();
  Canvases::Get().Add(*this);
  WidgetPart::Shown();
  RequestLayout();
}

void Canvas::Hidden() {
  Canvases::Get().Remove(*this);
  mesh_.reset();
}

void Canvas::RequestLayout() {
  meshStale_ = true;
  if (IsShown() && !std::exchange(awaitsLayout_, true)) {
    Canvases::Get().awaitingLayout_.push_back(*this);
  }
}

const UiMesh& Canvas::Triangles() {
  GetWidget().LayoutNow();
  if (!mesh_) mesh_ = std::make_unique<UiMesh>();
  const int generation = UiAtlas::Get().Generation();
  if (!meshStale_ && mesh_->atlasGeneration == generation) return *mesh_;

  mesh_->vertices.clear();
  mesh_->foreign.clear();
  mesh_->radius = 0;
  mesh_->top = 0;
  mesh_->bottom = 0;
  // The number from before the painting. If the atlas starts again while the tree is painted, it
  // is already old, and the next call rebuilds.
  mesh_->atlasGeneration = generation;
  Brush(*mesh_, MeshSpace(), PixelsPerUnit()).PaintTree(GetWidget(), {});
  meshStale_ = false;
  return *mesh_;
}

void ScreenCanvas::SetMatch(float match) {
  match_ = Clamp01(match);
  // Forgets the fitted size, or FitScreen would return early on an unchanged screen.
  fittedScreen_ = {0, 0};
  FitScreen();
}

float ScreenCanvas::Match() const {
  if (match_ >= 0) return match_;
  // 1024 by 768 is narrower than the reference, so the width keeps its 1280 units and the height
  // gets 960.
  return Screen::Aspect() < kReferenceSize.x / kReferenceSize.y ? 0 : 1;
}

float ScreenCanvas::ScaleFactor() const {
  const Vec2 ratio = Screen::Size() / kReferenceSize;
  return std::pow(ratio.x, 1 - Match()) * std::pow(ratio.y, Match());
}

void ScreenCanvas::FitScreen() {
  const Vec2 screen = Screen::Size();
  if (std::exchange(fittedScreen_, screen) == screen) return;
  Object().SetLocalScale(ScaleFactor());
  Object().SetLocalPosition({screen / 2.f, 0});
  GetWidget().SetSize(screen / ScaleFactor());
  GetWidget().InvalidateLayout();
}

// The triangles stay in the canvas's own space, so a sheet can move without being repainted;
// SheetInView supplies the matrix back to the world.
Mat4 WorldCanvas::MeshSpace() const { return glm::inverse(Object().WorldMatrix()); }

}  // namespace dunholt
