/*
 * Queues a sprite as a quad spanned by two half axes, taken from the object's matrix or the
 * camera.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_queue.h"
#include "engine/scene/object.h"

namespace hx {

void SpriteRenderer::Draw(DrawQueue& queue) {
  if (!sprite) return;
  const Mat4& world = Owner().WorldMatrix();
  Vec3 right(world[0]);
  Vec3 up(world[1]);
  // The camera gives the directions, the object's axes still give the scale.
  if (facesCamera) {
    right = queue.GetView().right * glm::length(right);
    up = queue.GetView().up * glm::length(up);
  }
  const Vec2 half = sprite.Size() * (width / 2 / sprite.Size().x);
  queue.AddSprite(sprite, Vec3(world[3]), right * half.x, up * half.y, color, blend);
}

}  // namespace hx
