/*
 * Turns a pair of shader files into a GL program and sets its uniforms by name. `Use` builds the
 * program the first time and makes it current; the `Set` overloads write to the current program,
 * so they must follow `Use`. Any failure to read, compile or link ends in a `GraphicsError`.
 */
#include "engine/render/gl/shader.h"

#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "engine/render/graphics.h"
#include "engine/scene/assets.h"

namespace hx {
namespace {

// Shaders and programs have separate log functions of one signature, so the caller passes the
// fitting one.
[[noreturn]] void ThrowRefused(std::string_view name, GLuint object,
                               PFNGLGETSHADERINFOLOGPROC get) {
  // Zeroed, so that a driver that writes nothing gives an empty text. Longer logs are cut to 511
  // characters.
  char log[512] = {};
  get(object, sizeof(log), nullptr, log);
  // Keeps the message on one line, as `GraphicsError` promises.
  std::ranges::replace(log, '\n', ' ');
  throw GraphicsError(fmt::format("the graphics driver refuses {}: {}", name, log));
}

}  // namespace

GLuint Shader::Compile(GLenum kind, std::string_view extension) const {
  const std::string path = fmt::format("shaders/{}.{}", _name, extension);
  const std::optional<std::string> body = Assets::ReadFile(path);
  if (!body) throw GraphicsError("cannot read " + Assets::FilePath(path));
  const std::string source =
      fmt::format("#version 300 es\n#define TEXTURES {}\nprecision highp float;\n#line 1\n{}",
                  _textureCount, *body);

  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint isCompiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  if (!isCompiled) ThrowRefused(path, shader, glGetShaderInfoLog);
  return shader;
}

void Shader::Link() {
  const GLuint program = glCreateProgram();
  glAttachShader(program, Compile(GL_VERTEX_SHADER, "vert"));
  glAttachShader(program, Compile(GL_FRAGMENT_SHADER, "frag"));
  glLinkProgram(program);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (!isLinked) ThrowRefused(_name, program, glGetProgramInfoLog);

  glUseProgram(program);
  // Sampler values stay with the program, so once is enough: `textures[2]` reads unit 2 from then
  // on.
  for (int unit = 0; unit < _textureCount; ++unit) {
    glUniform1i(glGetUniformLocation(program, fmt::format("textures[{}]", unit).c_str()), unit);
  }
  // Stored last: after a failure it is still 0, and the next `Use` tries again.
  _program = program;
}

void Shader::Use() {
  // Building this late lets a `Shader` be constructed without touching GL.
  if (!_program) Link();
  glUseProgram(_program);
}

// `values` must not be empty, since its front is read. GL ignores a name that the program does not
// use, so a misspelt uniform goes unnoticed.
void Shader::Set(const char* uniform, std::span<const Vec2> values) const {
  glUniform2fv(glGetUniformLocation(_program, uniform), static_cast<GLsizei>(values.size()),
               &values.front().x);
}

void Shader::Set(const char* uniform, std::span<const Vec3> values) const {
  glUniform3fv(glGetUniformLocation(_program, uniform), static_cast<GLsizei>(values.size()),
               &values.front().x);
}

void Shader::Set(const char* uniform, Vec4 value) const {
  glUniform4fv(glGetUniformLocation(_program, uniform), 1, &value.x);
}

void Shader::Set(const char* uniform, const Mat4& value) const {
  // glm stores matrices by column as GL does, hence no transposing.
  glUniformMatrix4fv(glGetUniformLocation(_program, uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace hx
