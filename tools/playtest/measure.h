// The figures that the performance budgets are about.
#pragma once

#include <vector>

namespace dunholt::playtest {

struct FrameFigures {
  int frames = 0;
  double meanMs = 0;
  double p99Ms = 0;
  double maxMs = 0;
};

struct ViewFigures {
  int drawCalls = 0;
  int triangles = 0;
  double drawMs = 0;
};

FrameFigures Summarise(std::vector<float> frameMs);
// Draws the present view. What is made on first use (shaders, glyphs) is not timed.
ViewFigures MeasureView();
int CountObjects();
double ResidentMegabytes();

}  // namespace dunholt::playtest
