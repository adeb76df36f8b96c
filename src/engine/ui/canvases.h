// The canvases that are shown, and their layout once a frame.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/painter.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace dunholt {

class Canvases final : public System {
 public:
  static Canvases& Get() { return World::Use<Canvases>(); }

  // From the bottom up.
  std::vector<Ref<ScreenCanvas>> OnScreen() const;
  const std::vector<Ref<WorldCanvas>>& InWorld() const { return inWorld_; }

  // For work that a layout calls for but that runs the game's code, which may change the tree.
  void AfterLayout(const Tracked& owner, std::function<void()> call);

 private:
  friend class Canvas;

  struct Call {
    Handle owner;
    std::function<void()> call;
  };

  void Run(Phase phase) override;
  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);

  std::vector<Ref<ScreenCanvas>> onScreen_;
  std::vector<Ref<WorldCanvas>> inWorld_;
  std::vector<Ref<Canvas>> awaitingLayout_;
  std::vector<Call> afterLayout_;
};

// A world canvas as it is drawn in a view.
struct WorldSheet {
  WorldCanvas* canvas;
  // From the canvas's triangles, which a face-the-camera canvas turns, to the world.
  Mat4 toWorld;
  float distance;
  // Below 1 it is seen through.
  float alpha = 1;
};

// Nothing when the canvas is not drawn in the view: too far, turned away, too small or outside.
std::optional<WorldSheet> SheetInView(WorldCanvas& canvas, const View& view);
// Those that are drawn, in the order they are drawn: from the farthest to the nearest.
std::vector<WorldSheet> SheetsInView(const View& view);

// These start the systems that deliver touches to the canvases and that draw them.
void StartPointers();
void StartCanvasPainter();

}  // namespace dunholt
