#pragma once

#include <array>
#include <vector>

#include "base/color.h"
#include "engine/render/texture.h"

namespace hx {

/// The cached look of a graphic or a 3D text, in its object's own units and without its colour.
/// Internal to the UI.
class UiMesh {
 public:
  struct Quad {
    /// Lower left, upper left, upper right, lower right. A triangle repeats a corner.
    std::array<Vec2, 4> corners;
    /// Where in `region` each corner lies, as shares.
    std::array<Vec2, 4> shares;
    TextureRegion region;
    Color color;
    /// Takes only the opacity from the owner's colour: outlines, coloured words, inline sprites.
    bool keepsColor = false;

    Color ColorUnder(Color owner) const {
      return keepsColor ? color.WithAlpha(color.a * owner.a) : color * owner;
    }
  };

  /// Empties the mesh, keeping its memory.
  void Reset(const Rect& newBox, float newPixelsPerUnit) {
    quads.clear();
    box = newBox;
    pixelsPerUnit = newPixelsPerUnit;
    snapsToRows = false;
  }

  void AddRect(const Rect& rect, const TextureRegion& region, Color color = kWhite,
               bool keepsColor = false) {
    if (rect.width <= 0 || rect.height <= 0) return;
    quads.push_back({CornersOf(rect), CornersOf({0, 0, 1, 1}), region, color, keepsColor});
  }

  /// The rectangle and the sharpness that it is made for.
  Rect box;
  float pixelsPerUnit = 0;
  /// Whether it is sharpest with its origin between two rows of pixels, as text is.
  bool snapsToRows = false;
  std::vector<Quad> quads;

 private:
  static std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.Min(), Vec2(rect.x, rect.Max().y), rect.Max(), Vec2(rect.Max().x, rect.y)};
  }
};

}  // namespace hx
