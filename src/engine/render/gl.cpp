/*
 * Makes, fills and deletes OpenGL objects, and counts what is drawn. Create and Delete serve the
 * Name template, which owns one object; Program and Texture build on it. Much of this works
 * through the context's current state, so order matters: a program must be in use before Set, and
 * a buffer bound before Attribute. DrawArrays and DrawElements add to the shared counts that
 * TakeCounts hands out and clears.
 */
#include "engine/render/gl.h"

#include <string>

#include "engine/core/log.h"

namespace dunholt::gl {
namespace {

constexpr std::string_view kPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp int;\n";

Counts counts;

void Attach(GLuint program, GLenum stage, std::string_view source) {
  const GLuint shader = glCreateShader(stage);
  // The version line has to be the very first text of a shader, so the preamble leads. Passing
  // lengths means that the source needs no terminating zero.
  const char* texts[] = {kPreamble.data(), source.data()};
  const GLint lengths[] = {static_cast<GLint>(kPreamble.size()), static_cast<GLint>(source.size())};
  glShaderSource(shader, 2, texts, lengths);
  glCompileShader(shader);
  // Attaching comes first, since a shader that no program holds would vanish on deletion.
  // Attached, it is merely marked, and its status and log can still be read below.
  glAttachShader(program, shader);
  // It lives on for as long as the program does.
  glDeleteShader(shader);

  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  char message[1024] = {};
  glGetShaderInfoLog(shader, sizeof message, nullptr, message);
  Fail("A shader does not compile: {}", message);
}

void Count(std::size_t corners) {
  ++counts.drawCalls;
  counts.triangles += static_cast<int>(corners / 3);
}

}  // namespace

// The corners are (-1, -1), (-1, 3) and (3, -1), whose long side passes through (1, 1), so the
// whole target is covered without a seam. They come from gl_VertexID and need no buffer. The depth
// is exactly 1, so over a depth buffer cleared to 1 the test must let equal values pass.
const char* const kCoverTargetShader = R"(
out vec2 vPoint;
void main() {
  vPoint = vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0);
  gl_Position = vec4(vPoint, 1.0, 1.0);
}
)";

GLuint Create(Kind kind) {
  GLuint id = 0;
  switch (kind) {
    case Kind::Buffer:
      glGenBuffers(1, &id);
      break;
    case Kind::Texture:
      glGenTextures(1, &id);
      break;
    case Kind::VertexArray:
      glGenVertexArrays(1, &id);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &id);
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &id);
      break;
    case Kind::Program:
      id = glCreateProgram();
      break;
  }
  return id;
}

void Delete(Kind kind, GLuint id) {
  // A Name that was moved from holds 0.
  if (id == 0) return;
  switch (kind) {
    case Kind::Buffer:
      glDeleteBuffers(1, &id);
      break;
    case Kind::Texture:
      glDeleteTextures(1, &id);
      break;
    case Kind::VertexArray:
      glDeleteVertexArrays(1, &id);
      break;
    case Kind::Framebuffer:
      glDeleteFramebuffers(1, &id);
      break;
    case Kind::Renderbuffer:
      glDeleteRenderbuffers(1, &id);
      break;
    case Kind::Program:
      glDeleteProgram(id);
      break;
  }
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) {
  // The program's name is complete by now, so if a step fails and throws, its destructor still
  // deletes the program.
  Attach(Id(), GL_VERTEX_SHADER, vertexSource);
  Attach(Id(), GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(Id());

  GLint linked = GL_FALSE;
  glGetProgramiv(Id(), GL_LINK_STATUS, &linked);
  if (linked) return;
  char message[1024] = {};
  glGetProgramInfoLog(Id(), sizeof message, nullptr, message);
  Fail("A shader does not link: {}", message);
}

void Program::Set(const char* uniform, int value) const {
  // The location is looked up in this program, but the value goes to the one in use, so Use must
  // come first. A name that the shader lacks, or that was optimised away, gives -1, which GL
  // ignores without an error.
  glUniform1i(glGetUniformLocation(Id(), uniform), value);
}
void Program::Set(const char* uniform, float value) const {
  glUniform1f(glGetUniformLocation(Id(), uniform), value);
}
void Program::Set(const char* uniform, Vec2 value) const {
  glUniform2fv(glGetUniformLocation(Id(), uniform), 1, &value.x);
}
void Program::Set(const char* uniform, Vec3 value) const {
  glUniform3fv(glGetUniformLocation(Id(), uniform), 1, &value.x);
}
void Program::Set(const char* uniform, Vec4 value) const {
  glUniform4fv(glGetUniformLocation(Id(), uniform), 1, &value.x);
}
void Program::Set(const char* uniform, Color value) const {
  Set(uniform, Vec4(value.r, value.g, value.b, value.a));
}
void Program::Set(const char* uniform, const Mat4& value) const {
  // Both glm and GL keep matrices column by column, so nothing is transposed.
  glUniformMatrix4fv(glGetUniformLocation(Id(), uniform), 1, GL_FALSE, &value[0].x);
}
void Program::Set(const char* uniform, std::span<const Vec3> values) const {
  if (values.empty()) return;
  glUniform3fv(glGetUniformLocation(Id(), uniform), values.size(), &values[0].x);
}

Texture::Texture(int width, int height, GLenum format, int levels) {
  // The texture stays bound to unit 0 after construction, and LabelAtlas relies on that to change
  // the filter. Storage made this way cannot be resized later.
  Bind();
  glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, Id());
}

void Texture::Write(int x, int y, const Bitmap& bitmap, int level) const {
  // Writing displaces whatever texture unit 0 had, so textures for a draw are best bound after it.
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, level, x, y, bitmap.width, bitmap.height, GL_RGBA,
                  GL_UNSIGNED_BYTE, bitmap.rgba.data());
}

void Stream(GLenum target, const Buffer& buffer, const void* data, std::size_t bytes) {
  glBindBuffer(target, buffer.Id());
  // Giving the buffer new storage lets the driver keep the old contents for draws that are still
  // under way, instead of waiting for them.
  glBufferData(target, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
}

void Attribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // Types other than float are normalised: a byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void DrawArrays(std::size_t firstVertex, std::size_t vertexCount) {
  if (vertexCount == 0) return;
  glDrawArrays(GL_TRIANGLES, static_cast<GLint>(firstVertex), static_cast<GLsizei>(vertexCount));
  Count(vertexCount);
}

void DrawElements(std::size_t firstIndex, std::size_t indexCount) {
  if (indexCount == 0) return;
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(GLuint)));
  Count(indexCount);
}

Counts TakeCounts() { return std::exchange(counts, {}); }

}  // namespace dunholt::gl
