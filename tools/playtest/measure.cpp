/*
 * Measures frame times, drawing, objects and memory on request, and keeps no state between calls.
 */
#include "playtest/measure.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <numeric>

#include "engine/platform/offscreen.h"
#include "engine/render/renderer.h"
#include "playtest/name_pattern.h"

namespace dunholt::playtest {

FrameFigures Summarise(std::vector<float> frameMs) {
  if (frameMs.empty()) return {};
  std::ranges::sort(frameMs);
  return {.frames = static_cast<int>(frameMs.size()),
          .meanMs = std::accumulate(frameMs.begin(), frameMs.end(), 0.0) / frameMs.size(),
          .p99Ms = frameMs[frameMs.size() * 99 / 100],
          .maxMs = frameMs.back()};
}

ViewFigures MeasureView() {
  UseOffscreenContext();
  Renderer::DrawFrame();
  // Waits for the first frame, so that its leftover work does not run into the time of the second.
  FinishDrawing();
  const auto began = std::chrono::steady_clock::now();
  const RenderStats stats = Renderer::DrawFrame();
  FinishDrawing();
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - began;
  return {stats.drawCalls, stats.triangles, took.count()};
}

int CountObjects() { return static_cast<int>(AllMatches(NamePattern("*")).size()); }

double ResidentMegabytes() {
  double totalPages = 0, residentPages = 0;
  // The file counts in pages, resident ones second. If it cannot be read, the result is 0.
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE) / (1 << 20);
}

}  // namespace dunholt::playtest
