/*
 * Draws into a framebuffer of its own with colour and depth, and hands the picture on to the
 * window or to main memory. With multisampling, `Resolve` merges the samples into a second
 * framebuffer; without it, both names mean the same one. `Read` takes the resolved one and does
 * not resolve by itself, so `Resolve` has to come before it, whereas `CopyToWindow` sees to that.
 */
#include "engine/render/gl/render_target.h"

#include <fmt/core.h>

#include "engine/render/graphics.h"

namespace hx {

// Multisampling takes precedence: a target asked to be both has no colour texture.
RenderTarget::RenderTarget(bool isMultisampled, bool isSampled)
    : _samples(isMultisampled ? 4 : 0), _isSampled(isSampled && !isMultisampled) {
  glGenRenderbuffers(3, _buffers);
  glGenFramebuffers(1, &_drawn);
  _resolved = _drawn;
  if (isMultisampled) glGenFramebuffers(1, &_resolved);
}

void RenderTarget::Bind(int width, int height) {
  // New storage is made only for a new size, and the old picture is lost with it.
  if (width != _width || height != _height) {
    _width = width;
    _height = height;
    Allocate();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _drawn);
}

void RenderTarget::Allocate() {
  const auto attach = [this](GLuint target, GLenum place, GLuint buffer, GLenum format) {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Only the framebuffer drawn into has several samples. Its colour and depth must agree in
    // their number, or it is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, target == _drawn ? _samples : 0, format,
                                     _width, _height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, place, GL_RENDERBUFFER, buffer);
  };
  if (_resolved != _drawn) attach(_resolved, GL_COLOR_ATTACHMENT0, _buffers[0], GL_RGBA8);
  if (!_isSampled) {
    attach(_drawn, GL_COLOR_ATTACHMENT0, _buffers[1], GL_RGBA8);
  } else {
    // The texture's name is kept across sizes; only its storage is replaced.
    if (!_colorTexture) glGenTextures(1, &_colorTexture);
    glBindTexture(GL_TEXTURE_2D, _colorTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, _drawn);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colorTexture, 0);
  }
  // Comes last and leaves `_drawn` bound, so that is the framebuffer checked below.
  attach(_drawn, GL_DEPTH_ATTACHMENT, _buffers[2], GL_DEPTH_COMPONENT24);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw GraphicsError(fmt::format("the graphics driver cannot draw {}x{}", _width, _height));
  }
}

void RenderTarget::Copy(GLuint from, GLuint to) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  // Copying from several samples to one is what resolves them, and OpenGL allows that only between
  // areas of equal size.
  glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::Resolve() {
  if (_resolved != _drawn) Copy(_drawn, _resolved);
}

// In two steps, since samples can only be resolved into the very same pixel format.
void RenderTarget::CopyToWindow() {
  Resolve();
  // Framebuffer 0 is the window's own.
  Copy(_resolved, 0);
}

Picture RenderTarget::Read() const {
  const size_t rowBytes = size_t{4} * _width;
  std::vector<uint8_t> upsideDown(rowBytes * _height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolved);
  glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());

  Picture picture{_width, _height};
  // OpenGL gives the bottom row first, while the picture starts at the top: with a height of 3,
  // rows 2, 1 and 0 are appended in turn.
  for (int y = _height - 1; y >= 0; --y) {
    const uint8_t* row = &upsideDown[y * rowBytes];
    picture.pixels.insert(picture.pixels.end(), row, row + rowBytes);
  }
  return picture;
}

}  // namespace hx
