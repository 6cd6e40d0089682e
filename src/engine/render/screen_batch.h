#pragma once

#include <optional>
#include <span>

#include "base/event.h"
#include "engine/render/triangle_batch.h"

namespace hx {

/// A corner of something drawn on the screen, in pixels from the lower left.
struct ScreenVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

/// What is drawn flat over the 3D scene, back to front. Clipping costs no draw call.
class ScreenBatch {
 public:
  /// Raised with an empty batch each time a frame is really drawn, which with no renderer is never.
  static Event<ScreenBatch&>& Painting();

  /// What is added from now on is cut to this rectangle of the screen; nothing lifts the limit.
  void SetClip(std::optional<Rect> clip) { _clip = clip; }

  void AddRect(const Rect& rect, const TextureRegion& region, Color color);
  /// The corners are the picture's lower left, upper left, upper right and lower right.
  void AddQuad(const std::array<Vec2, 4>& corners, const TextureRegion& region, Color color);
  /// A convex polygon of up to eight corners, in either winding. A null texture is plain white.
  void AddPolygon(const Texture* texture, std::span<const ScreenVertex> corners);

  void Clear();
  const TriangleBatch& Triangles() const { return _triangles; }

 private:
  TriangleBatch _triangles;
  std::optional<Rect> _clip;
};

}  // namespace hx
