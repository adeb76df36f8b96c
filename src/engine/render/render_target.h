// A picture on the GPU to draw into, and the guard that puts the caller's target back afterwards.
#pragma once

#include <array>
#include <optional>

#include "engine/render/gl.h"

namespace dunholt {

class RenderTarget {
 public:
  // With samples it is antialiased, and has to be copied to a plain one of its size to be read.
  RenderTarget(glm::ivec2 size, int samples);

  // The target in `slot`, made anew if it is not of this kind.
  static RenderTarget& Reuse(std::optional<RenderTarget>& slot, glm::ivec2 size, int samples = 0);

  glm::ivec2 Size() const { return size_; }
  GLuint Id() const { return framebuffer_.Id(); }
  // Of a plain target only.
  const gl::Texture& Texture() const { return *texture_; }

  // Also sets the viewport.
  void Bind() const;
  void CopyTo(GLuint framebuffer, glm::ivec2 size, GLbitfield what = GL_COLOR_BUFFER_BIT) const;
  // Takes the colours to be premultiplied.
  Bitmap Read() const;

 private:
  glm::ivec2 size_;
  int samples_;
  gl::Name<gl::Kind::Framebuffer> framebuffer_;
  gl::Name<gl::Kind::Renderbuffer> color_;
  gl::Name<gl::Kind::Renderbuffer> depth_;
  std::optional<gl::Texture> texture_;
};

// Sets the fixed state that the renderer counts on, and at its end restores the caller's.
class DrawingScope {
 public:
  DrawingScope();
  DrawingScope(const DrawingScope&) = delete;
  ~DrawingScope();

  GLuint CallersTarget() const { return static_cast<GLuint>(framebuffer_); }

 private:
  static constexpr std::array<GLenum, 5> kSwitches{GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE,
                                                   GL_SCISSOR_TEST, GL_STENCIL_TEST};

  GLint framebuffer_ = 0;
  std::array<GLint, 4> viewport_{};
  std::array<bool, kSwitches.size()> switches_{};
  GLboolean writesDepth_ = GL_FALSE;
};

}  // namespace dunholt
