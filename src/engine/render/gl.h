// Owning wrappers for OpenGL ES objects, for the engine's own source files only. They need a
// current context to be made; keep them in a System, so that they end with the world.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace dunholt::gl {

enum class Kind { Buffer, Texture, VertexArray, Framebuffer, Renderbuffer, Program };

GLuint Create(Kind kind);
void Delete(Kind kind, GLuint id);

template <Kind kind>
class Name {
 public:
  Name() : id_(Create(kind)) {}
  Name(Name&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  Name& operator=(Name&& other) noexcept {
    std::swap(id_, other.id_);
    return *this;
  }
  ~Name() { Delete(kind, id_); }

  GLuint Id() const { return id_; }

 private:
  GLuint id_;
};

using Buffer = Name<Kind::Buffer>;
using VertexArray = Name<Kind::VertexArray>;

// A vertex shader whose three vertices cover the target at the far plane; gives vPoint in -1..1.
extern const char* const kCoverTargetShader;

class Program {
 public:
  // The sources come without version and precision lines. Throws with the compiler's message.
  Program(std::string_view vertexSource, std::string_view fragmentSource);

  void Use() const { glUseProgram(name_.Id()); }
  // These set a uniform of the program in use.
  void Set(const char* uniform, int value) const;
  void Set(const char* uniform, float value) const;
  void Set(const char* uniform, Vec2 value) const;
  void Set(const char* uniform, Vec3 value) const;
  void Set(const char* uniform, Vec4 value) const;
  void Set(const char* uniform, Color value) const;
  void Set(const char* uniform, const Mat4& value) const;
  void Set(const char* uniform, std::span<const Vec3> values) const;
  GLuint Id() const { return name_.Id(); }

 private:
  Name<Kind::Program> name_;
};

// Clamped and filtered linearly. With more than one level, call glGenerateMipmap after writing.
class Texture {
 public:
  Texture(int width, int height, GLenum format = GL_RGBA8, int levels = 1);

  void Bind(int unit = 0) const;
  // Copies the bitmap's first row to row y.
  void Write(int x, int y, const Bitmap& bitmap, int level = 0) const;
  GLuint Id() const { return name_.Id(); }

 private:
  Name<Kind::Texture> name_;
};

// Replaces the contents of a buffer that is filled anew for every draw, and leaves it bound.
void Stream(GLenum target, const Buffer& buffer, const void* data, std::size_t bytes);
// Feeds a float input of the shader from the bound buffer; integer types are scaled to 0..1.
void Attribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset);

void Switch(GLenum capability, bool on);

// These draw triangles, and count them for RenderStats. Indices are 32-bit.
void DrawArrays(std::size_t firstVertex, std::size_t vertexCount);
void DrawElements(std::size_t firstIndex, std::size_t indexCount);

struct Counts {
  int drawCalls = 0;
  int triangles = 0;
};
// What was drawn since the last call.
Counts TakeCounts();

}  // namespace dunholt::gl
