#pragma once

#include <span>
#include <string_view>

#include <GLES3/gl3.h>

#include "base/math.h"

namespace hx {

/// A program from assets/shaders, compiled at its first use.
class Shader {
 public:
  /// `name` stands for name.vert and name.frag, which see `textureCount` as TEXTURES.
  Shader(std::string_view name, int textureCount) : _name(name), _textureCount(textureCount) {}

  /// Throws `GraphicsError` when it does not compile.
  void Use();

  // For the shader in use.
  void Set(const char* uniform, Vec2 value) const { Set(uniform, std::span(&value, 1)); }
  void Set(const char* uniform, std::span<const Vec2> values) const;
  void Set(const char* uniform, Vec3 value) const { Set(uniform, std::span(&value, 1)); }
  void Set(const char* uniform, std::span<const Vec3> values) const;
  void Set(const char* uniform, Vec4 value) const;
  void Set(const char* uniform, const Mat4& value) const;

 private:
  GLuint Compile(GLenum kind, std::string_view extension) const;
  void Link();

  std::string_view _name;
  int _textureCount;
  GLuint _program = 0;
};

}  // namespace hx
