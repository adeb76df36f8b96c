/*
 * Copies a picture to another target through one shader, which averages two samples along the
 * local edge. The copy replaces every pixel, so depth testing and blending are off meanwhile.
 */
#include "engine/render/smoothing_pass.h"

namespace dunholt {
namespace {

// Finds the way that an edge runs from the brightness at a pixel's corners, and blurs along it.
constexpr const char* kFragment = R"(
uniform sampler2D uPicture;
uniform vec2 uTexel;
in vec2 vPoint;
out vec4 fragment;

vec4 Near(vec2 texels) { return texture(uPicture, vPoint * 0.5 + 0.5 + texels * uTexel); }
float Brightness(float x, float y) { return dot(Near(vec2(x, y)).rgb, vec3(0.3, 0.55, 0.15)); }

void main() {
  float rising = Brightness(0.5, 0.5) - Brightness(-0.5, -0.5);
  float falling = Brightness(0.5, -0.5) - Brightness(-0.5, 0.5);
  vec2 along = vec2(falling - rising, rising + falling);
  along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.06), -2.0, 2.0) * 0.5;
  fragment = (Near(along) + Near(-along)) * 0.5;
}
)";

}  // namespace

SmoothingPass::SmoothingPass() : program_(gl::kCoverTargetShader, kFragment) {}

void SmoothingPass::Draw(const RenderTarget& from, const RenderTarget& to) {
  to.Bind();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  program_.Use();
  // The size of one texel of the source, so the shader can step in pixels.
  program_.Set("uTexel", 1.f / Vec2(from.Size()));
  // uPicture is never set and so keeps unit 0, where the picture has to be.
  from.Texture().Bind();
  glBindVertexArray(noInputs_.Id());
  gl::DrawArrays(0, 3);
  // Blending returns for the next draws; depth testing stays off.
  glEnable(GL_BLEND);
}

}  // namespace dunholt
