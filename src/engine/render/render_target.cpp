/*
 * Makes, copies and reads pictures on the GPU, and guards the caller's GL state while they are
 * drawn into. A sampled target keeps its colour in a renderbuffer, so CopyTo has to resolve it
 * into a plain one before Read. DrawingScope has to be made before the first Bind, as it notes the
 * target bound at that moment.
 */
#include "engine/render/render_target.h"

#include <algorithm>

#include "engine/core/log.h"

namespace dunholt {

RenderTarget::RenderTarget(glm::ivec2 size, int samples) : size_(size), samples_(samples) {
  GLint mostSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
  const auto attach = [&](GLenum attachment, GLuint buffer, GLenum format) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // samples_ keeps the count asked for, not this one cut to the driver's limit, or Reuse would
    // make the target anew each time.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, mostSamples), format,
                                     size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };

  glBindFramebuffer(GL_FRAMEBUFFER, Id());
  attach(GL_DEPTH_ATTACHMENT, depth_.Id(), GL_DEPTH_COMPONENT24);
  if (samples > 0) {
    attach(GL_COLOR_ATTACHMENT0, color_.Id(), GL_RGBA8);
  } else {
    texture_.emplace(size.x, size.y);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->Id(), 0);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Fail("Cannot draw into a picture of {} by {} pixels", size.x, size.y);
  }
}

RenderTarget& RenderTarget::Reuse(std::optional<RenderTarget>& slot, glm::ivec2 size, int samples) {
  if (!slot || slot->size_ != size || slot->samples_ != samples) slot.emplace(size, samples);
  return *slot;
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, Id());
  glViewport(0, 0, size_.x, size_.y);
}

// Sizes may differ only from a plain target, and only for colour: GL refuses to scale while it
// resolves samples, or to filter depth linearly.
void RenderTarget::CopyTo(GLuint framebuffer, glm::ivec2 size, GLbitfield what) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size.x, size.y, what,
                    size == size_ ? GL_NEAREST : GL_LINEAR);
}

Bitmap RenderTarget::Read() const {
  Bitmap upsideDown = Bitmap::Sized(size_.x, size_.y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Id());
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.rgba.data());

  Bitmap picture = Bitmap::Sized(size_.x, size_.y);
  for (int y = 0; y < size_.y; ++y) {
    for (int x = 0; x < size_.x; ++x) {
      // GL's first row is the bottom one, a Bitmap's the top.
      const std::uint8_t* from = upsideDown.Pixel(x, size_.y - 1 - y);
      if (from[3] == 0) continue;
      std::uint8_t* to = picture.Pixel(x, y);
      // Nearly every pixel of a screen is opaque, and has no alpha to undo.
      if (from[3] == 255) {
        std::copy_n(from, 4, to);
        continue;
      }
      // Undoes the premultiplication: 64 at alpha 128 becomes 127. Added light can leave a colour
      // above its alpha, hence the cap at 255.
      for (int i = 0; i < 3; ++i) to[i] = std::min(from[i] * 255 / from[3], 255);
      to[3] = from[3];
    }
  }
  return picture;
}

DrawingScope::DrawingScope() {
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer_);
  glGetIntegerv(GL_VIEWPORT, viewport_.data());
  glGetBooleanv(GL_DEPTH_WRITEMASK, &writesDepth_);
  for (std::size_t i = 0; i < kSwitches.size(); ++i) {
    switches_[i] = glIsEnabled(kSwitches[i]);
    glDisable(kSwitches[i]);
  }
  glFrontFace(GL_CW);
  glDepthFunc(GL_LEQUAL);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Takes effect only while polygon offset is enabled; negative values pull surfaces towards the
  // eye.
  glPolygonOffset(-1, -2);
}

DrawingScope::~DrawingScope() {
  glBindFramebuffer(GL_FRAMEBUFFER, CallersTarget());
  glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
  glDepthMask(writesDepth_);
  for (std::size_t i = 0; i < kSwitches.size(); ++i) gl::Switch(kSwitches[i], switches_[i]);
}

}  // namespace dunholt
