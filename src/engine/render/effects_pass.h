// Draws all lines and particles in one call.
#pragma once

#include <glm/gtc/type_precision.hpp>
#include <span>
#include <vector>

#include "engine/render/gl.h"
#include "engine/render/painter.h"

namespace dunholt {

class LineRenderer;
class ParticleEmitter;

class EffectsPass {
 public:
  EffectsPass();

  // Expects blending and the depth test on, and culling off.
  void Draw(const View& view);

 private:
  struct Corner {
    Vec3 position;
    glm::u8vec4 color;
    // Where in the shape, from -1 to 1; and which shape.
    Vec3 shape;
  };
  struct Quad {
    // Round the edge.
    Corner corners[4];
    float distance;
  };

  void AddParticles(const ParticleEmitter& emitter, const View& view);
  void AddLine(const LineRenderer& line, const View& view);
  void AddRibbon(const LineRenderer& line, std::span<const Vec3> points, const View& view);
  void AddArrows(const LineRenderer& line, std::span<const Vec3> points, const View& view);
  void AddSprite(Vec3 center, Vec3 right, Vec3 up, glm::u8vec4 color, int shape, const View& view);

  gl::Program program_;
  gl::VertexArray layout_;
  gl::Buffer buffer_;
  std::vector<Quad> quads_;
  std::vector<Corner> corners_;
};

}  // namespace dunholt
