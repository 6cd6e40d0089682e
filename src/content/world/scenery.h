#pragma once

#include <string_view>
#include <vector>

#include "engine/render/draw_queue.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace content {

/// Fills the screen behind everything with a gradient.
class SkyGradient final : public hx::Drawable {
 public:
  explicit SkyGradient(hx::Sky sky) : _sky(sky) {}
  /// From a material's main colour at the top to its highlight colour at the foot.
  explicit SkyGradient(hx::Ref<hx::Material> source) : _source(source) {}

  void Draw(hx::DrawQueue& queue) override;

 private:
  hx::Sky _sky;
  hx::Ref<hx::Material> _source;
};

/// Copies of one picture, strewn over the sky.
struct Flock {
  std::string_view picture;
  int count = 1;
  /// The widest copy, as a share of the screen's height. The smallest is about half that.
  float size = 0.1f;
  /// Taken in turn.
  std::vector<hx::Color> colors{hx::kWhite};
  /// Screen heights that it rises while the camera falls by a hundred units.
  float parallax = 0.3f;
  /// Screen heights per second.
  float rise = 0;
  /// Degrees per second, either way.
  float spin = 0;
  bool twinkles = false;
};

/// Shows a flock behind the tower. It wraps around, so that it lasts for a fall of any length.
class Scenery final : public hx::Drawable {
 public:
  explicit Scenery(Flock flock);

  void Draw(hx::DrawQueue& queue) override;

 private:
  Flock _flock;
  hx::Sprite _sprite;
};

}  // namespace content
