#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace hx {

/// A picture that images and sprite renderers show. Cheap to copy; copies are equal. The default
/// value is "no sprite" and tests false. Nothing is decoded until it is first drawn.
class Sprite {
 public:
  /// The edges that keep their size when the sprite is sliced, in the units of `Size`.
  struct Border {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
    bool operator==(const Border&) const = default;
  };

  Sprite() = default;
  Sprite(std::nullptr_t) {}

  /// "icons/coin" is assets/art/icons/coin.svg. A missing file is logged and gives no sprite.
  static Sprite Load(std::string_view name);
  /// From the bytes of a PNG or JPEG file. No sprite when they are neither.
  static Sprite FromBytes(std::string_view bytes, std::string name = {});
  /// One opaque white unit.
  static Sprite White();

  explicit operator bool() const { return _art != nullptr; }
  /// Empty for no sprite.
  const std::string& Name() const;
  /// The width and height that the file states.
  Vec2 Size() const;

  const Border& GetBorder() const { return _border; }
  Sprite WithBorder(Border border) const;
  Sprite WithBorder(float all) const { return WithBorder({all, all, all, all}); }

  /// The picture in the atlas, sharp when one unit of `Size` covers `pixelsPerUnit` pixels. Ask
  /// only when drawing. No sprite gives plain white.
  TextureRegion Region(float pixelsPerUnit) const;
  /// The picture at its own size on a texture of its own, which can be repeated over a mesh.
  const Texture* Tile() const;

  bool operator==(const Sprite&) const = default;

 private:
  struct Art;
  struct Library;

  std::shared_ptr<Art> _art;
  Border _border;
};

}  // namespace hx
