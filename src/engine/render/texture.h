#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "base/math.h"
#include "engine/render/gpu_ticket.h"

namespace hx {

/// How the pixels handed to a texture are laid out. Rows run from the top down, without gaps.
enum class PixelFormat {
  /// Four bytes: red, green, blue and opacity, not premultiplied.
  Rgba,
  /// One byte: the opacity of white.
  Coverage,
};

/// Pixels in main memory. The renderer uploads what has changed when it next draws them, so a
/// texture works the same with no renderer at all.
class Texture final {
 public:
  /// A tile repeats, and stays smooth however small it is drawn.
  enum class Use { Picture, Tile };

  /// Starts out transparent.
  Texture(int width, int height, Use use = Use::Picture);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return _width; }
  int Height() const { return _height; }
  /// The top left part that holds all that was written: the whole size halved as often as it
  /// still holds it, so that the coordinates of a point in the part are those in the whole times
  /// a power of two. The graphics card keeps only this part.
  int HeldWidth() const { return HeldPart(_width, _writtenWidth); }
  int HeldHeight() const { return HeldPart(_height, _writtenHeight); }

  /// Replaces the block whose top left corner is (x, y). Throws when it does not fit.
  void Write(int x, int y, int width, int height, PixelFormat format,
             std::span<const uint8_t> pixels);
  /// Premultiplied RGBA, so that filtering leaves no dark fringes.
  std::span<const uint8_t> Pixels() const { return {_pixels.get(), size_t{4} * _width * _height}; }

 private:
  friend class GpuCache;

  static int HeldPart(int whole, int written);

  int _width;
  int _height;
  /// How far right and down the writes so far have reached.
  int _writtenWidth = 0;
  int _writtenHeight = 0;
  Use _use;
  /// From the system's zeroed pages, so that the parts not yet written, such as most of a fresh
  /// atlas page, take no memory.
  std::unique_ptr<uint8_t[], void (*)(void*)> _pixels;
  mutable int _firstStaleRow = 0;
  mutable int _endStaleRow = 0;
  mutable GpuTicket _ticket;
};

/// A rectangle of a texture.
struct TextureRegion {
  /// Null draws plain white.
  const Texture* texture = nullptr;
  /// The texture coordinates of the picture's lower left and upper right corners.
  Vec2 uvMin{0, 1};
  Vec2 uvMax{1, 0};

  /// The coordinates of a point given as shares of the picture, from its lower left corner.
  Vec2 At(Vec2 share) const { return uvMin + (uvMax - uvMin) * share; }
  /// The part between two such points.
  TextureRegion Part(Vec2 min, Vec2 max) const { return {texture, At(min), At(max)}; }
};

}  // namespace hx
