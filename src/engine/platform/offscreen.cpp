/*
 * Draws into an EGL pixel buffer instead of a window. The display, config and context are made
 * once; each call of UseOffscreenContext then compares the screen's size with that of the buffer
 * and replaces only the buffer when they differ.
 */
#include "engine/platform/offscreen.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include "engine/core/log.h"
#include "engine/platform/screen.h"

namespace dunholt {
namespace {

void Require(bool succeeded) {
  if (!succeeded) Fail("OpenGL ES 3 is not available offscreen (EGL error {:#x})", eglGetError());
}

class OffscreenContext {
 public:
  OffscreenContext() {
    display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    // Where Mesa's surfaceless platform is not to be had, the default display is tried.
    if (display_ == EGL_NO_DISPLAY) display_ = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    // The API is bound before the context is made, as eglCreateContext makes one for the bound
    // API.
    Require(eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API));
    // clang-format off
    const EGLint format[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
        EGL_NONE};
    // clang-format on
    EGLint found = 0;
    Require(eglChooseConfig(display_, format, &config_, 1, &found) && found == 1);
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, version);
    Require(context_ != EGL_NO_CONTEXT);
  }

  void MakeCurrent() {
    // The size starts at zero, so the first call with a real screen size makes a buffer.
    if (size_ == Screen::Size()) return;
    const EGLint size[] = {EGL_WIDTH, Screen::Width(), EGL_HEIGHT, Screen::Height(), EGL_NONE};
    const EGLSurface surface = eglCreatePbufferSurface(display_, config_, size);
    Require(surface != EGL_NO_SURFACE && eglMakeCurrent(display_, surface, surface, context_));
    // The old buffer goes only once the new one is current, so the context keeps a surface
    // throughout.
    if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
    surface_ = surface;
    size_ = Screen::Size();
  }

 private:
  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLConfig config_ = nullptr;
  EGLContext context_ = EGL_NO_CONTEXT;
  EGLSurface surface_ = EGL_NO_SURFACE;
  Vec2 size_{0, 0};
};

}  // namespace

void UseOffscreenContext() {
  static OffscreenContext context;
  context.MakeCurrent();
}

void FinishDrawing() { glFinish(); }

}  // namespace dunholt
