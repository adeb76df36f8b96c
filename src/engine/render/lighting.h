// The light of one view, gathered from the scene and handed to the shaders.
#pragma once

#include <vector>

#include "engine/render/environment.h"
#include "engine/render/gl.h"
#include "engine/render/painter.h"

namespace dunholt {

struct Lighting {
  // For shaders: the uniforms that Apply sets, and SkyColor().
  static const char* const kShaderInputs;

  // That of the scene's environment, with the rooms and lamps that matter most to the view.
  static Lighting OfScene(const View& view);
  // Bright and even, from over the viewer's shoulder.
  static Lighting ForIcon(const View& view);

  // The program must be in use.
  void Apply(const gl::Program& program, const View& view) const;

  Atmosphere atmosphere;
  Vec2 haze{30, 260};
  float cloudCover = 0.45f;
  float groundLevel = 0;
  // Three vectors each: the centre, half the size and the colour.
  std::vector<Vec3> rooms;
  // Three vectors each: the position, one over the range (in x) and the colour.
  std::vector<Vec3> lamps;
};

}  // namespace dunholt
