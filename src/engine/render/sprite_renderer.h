#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/render/triangle_batch.h"

namespace hx {

/// Shows an unlit picture centred on its object, in the object's xy plane.
class SpriteRenderer final : public Drawable {
 public:
  void Draw(DrawQueue& queue) override;

  Sprite sprite;
  Color color = kWhite;
  /// In the object's units; the height follows from the picture.
  float width = 1;
  Blend blend = Blend::Alpha;
  /// Turns the picture to the camera, whatever the object's rotation.
  bool facesCamera = false;
};

}  // namespace hx
