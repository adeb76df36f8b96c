// The top of a tree of widgets: over the whole screen, or a sheet that stands in the world.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/widget.h"

namespace dunholt {

struct UiMesh;

class Canvas : public WidgetPart {
 public:
  ~Canvas() override;

  // For the painter: the triangles of the whole tree, rebuilt only after a change.
  const UiMesh& Triangles();

 protected:
  Canvas();

  void Shown() override;
  void Hidden() override;

 private:
  friend class Widget;
  friend class Canvases;

  // From the world to the space of the triangles, and how many pixels one unit of that covers.
  virtual Mat4 MeshSpace() const = 0;
  virtual float PixelsPerUnit() const = 0;
  virtual void FitScreen() {}
  void RequestLayout();

  std::unique_ptr<UiMesh> mesh_;
  bool awaitsLayout_ = false;
  bool meshStale_ = true;
};

// Covers the screen, with at least 1280 by 720 units. It scales its object so that the world
// positions of its widgets are screen pixels, from the bottom left.
class ScreenCanvas final : public Canvas {
 public:
  static constexpr Vec2 kReferenceSize{1280, 720};

  // A higher one is drawn over, and touched before, a lower one.
  int order = 0;

  // 0 keeps the width at 1280 units and 1 the height at 720. Until this is called, the canvas takes
  // whichever leaves it no smaller than that.
  void SetMatch(float match);
  float Match() const;
  // Pixels per unit.
  float ScaleFactor() const;

 private:
  void Created() override { FitScreen(); }
  Mat4 MeshSpace() const override { return Mat4(1); }
  float PixelsPerUnit() const override { return ScaleFactor(); }
  void FitScreen() override;

  float match_ = -1;
  Vec2 fittedScreen_{0, 0};
};

// Scale its object to metres per unit. It is read by someone who looks along its forward axis, is
// not drawn from behind, and takes no touches.
class WorldCanvas final : public Canvas {
 public:
  // Turned to the viewer when drawn; the object itself stays as it is.
  bool faceCamera = false;
  // Shows through walls.
  bool onTop = false;
  // Not drawn from farther away, in metres.
  float drawDistance = 30;
  // For one that faces the camera: however far, a unit covers at least this many pixels of a screen
  // 720 high, and its top stays below this share of the screen's height, where the top bar lies.
  float leastPixelsPerUnit = 0;
  float clearOfTop = 0;
  // Over a person's head: near the eye it fades with the figure under it (View::figureFade).
  bool overFigure = false;

 private:
  Mat4 MeshSpace() const override;
  float PixelsPerUnit() const override { return 1.5f; }
};

}  // namespace dunholt
