/*
 * Turns a sprite and its settings into quads in the object's own units, with y upwards. A setter
 * that changes the picture's shape marks the mesh stale; `Graphic::Paint` later resets the mesh to
 * the current box and sharpness and calls `BuildMesh`, which adds nine slices, a round sector or
 * one cut rectangle. Colour is multiplied in at painting, so changing it needs no rebuild.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/draw_order.h"
#include "engine/ui/ui_mesh.h"

namespace hx {
namespace {

// The smaller ratio fits both sides: a 50 by 50 shape in a 200 by 100 box has ratios 4 and 2, so
// it becomes 100 by 100 about the centre.
Rect FitInside(const Rect& box, Vec2 shape) {
  const Vec2 half = shape * std::min(box.width / shape.x, box.height / shape.y) / 2.0f;
  return Rect::FromCorners(box.Center() - half, box.Center() + half);
}

// Shrinks the box from the side opposite the start: `FromLeft` at 0.25 takes 150 off the right of
// a width of 200. `None` and the round fills keep the whole box.
Rect FilledPart(const Rect& box, Fill fill, float amount) {
  const Vec2 empty = box.Size() * (1 - amount);
  return Padding{.left = fill == Fill::FromRight ? empty.x : 0,
                 .right = fill == Fill::FromLeft ? empty.x : 0,
                 .top = fill == Fill::FromBottom ? empty.y : 0,
                 .bottom = fill == Fill::FromTop ? empty.y : 0}
      .Shrink(box);
}

/// Adds as much of a picture in `rect` as lies in `shown`.
void AddCut(UiMesh& mesh, const Rect& rect, const TextureRegion& region, const Rect& shown) {
  const Rect part = Intersection(rect, shown);
  // Also keeps a slice of no width or height from being divided by its own size below.
  if (part.width <= 0 || part.height <= 0) return;
  mesh.AddRect(part, region.Part((part.Min() - rect.Min()) / rect.Size(),
                                 (part.Max() - rect.Min()) / rect.Size()));
}

void AddSlices(UiMesh& mesh, const Sprite& sprite, float cornerRadius, const Rect& box,
               const Rect& shown) {
  const Vec2 low(sprite.GetBorder().left, sprite.GetBorder().bottom);
  const Vec2 high(sprite.GetBorder().right, sprite.GetBorder().top);
  const Vec2 room = box.Size() / glm::max(low + high, 0.001f);
  const float widest = std::max({low.x, low.y, high.x, high.y});
  // One scale for both axes keeps the corners' shape. Borders of 20 with a radius of 10 ask for
  // 0.5, but a box 60 by 10 has room for only 10 / 40 = 0.25, so they come out 5 wide.
  const float scale = std::min({cornerRadius > 0 ? cornerRadius / widest : 1, room.x, room.y});

  const TextureRegion region = sprite.Region(mesh.pixelsPerUnit * scale);
  const Vec2 cuts[] = {box.Min(), box.Min() + low * scale, box.Max() - high * scale, box.Max()};
  const Vec2 shares[] = {Vec2(0), low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      AddCut(mesh, Rect::FromCorners({cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}),
             region.Part({shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}), shown);
    }
  }
}

/// A fan from the centre with a triangle per eighth of a turn, which is where the corners lie.
void AddSector(UiMesh& mesh, const Rect& box, const TextureRegion& region, float turns,
               bool clockwise) {
  // Dividing by the longer component carries the ray to the edge of the unit square: turn 0 gives
  // (0.5, 1), the top, and a clockwise quarter gives (1, 0.5).
  const auto onEdge = [&](float turn) {
    const Vec2 ray(std::sin(2 * kPi * turn) * (clockwise ? 1 : -1), std::cos(2 * kPi * turn));
    return 0.5f + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
  };
  constexpr float kEighth = 0.125f;
  for (float from = 0; from < turns; from += kEighth) {
    const Vec2 end = onEdge(std::min(turns, from + kEighth));
    UiMesh::Quad quad{.shares = {Vec2(0.5f), onEdge(from), end, end}, .region = region};
    for (size_t i = 0; i < 4; ++i) quad.corners[i] = box.Min() + box.Size() * quad.shares[i];
    mesh.quads.push_back(quad);
  }
}

}  // namespace

Image::Image(Sprite sprite, Color color)
    : Graphic(/*raycastTarget=*/true), _sprite(std::move(sprite)) {
  SetColor(color);
}

Image& Image::Show(Sprite& slot, Sprite sprite) {
  if (slot == sprite) return *this;
  slot = std::move(sprite);
  MarkMeshDirty();
  // The size that `Wish` reports comes from the shown sprite.
  Rectangle().MarkLayoutDirty();
  return *this;
}

Image& Image::SetCornerRadius(float units) {
  if (std::exchange(_cornerRadius, units) != units) MarkMeshDirty();
  return *this;
}

Image& Image::SetKeepAspect(bool keep) {
  if (std::exchange(_keepAspect, keep) != keep) MarkMeshDirty();
  return *this;
}

Image& Image::SetNativeSize() {
  if (ShownSprite()) Rectangle().SetSize(ShownSprite().Size());
  return *this;
}

Image& Image::SetFill(Fill fill, float amount) {
  amount = amount > 0 ? std::min(amount, 1.0f) : 0;  // also for the NaN of 0 out of 0
  if (fill != _fill || amount != _fillAmount) MarkMeshDirty();
  _fill = fill;
  _fillAmount = amount;
  return *this;
}

bool Image::IsSliced() const { return ShownSprite().GetBorder() != Sprite::Border{}; }

SizeWish Image::Wish(Axis axis) const {
  // A sliced sprite is a background: it takes whatever size its content needs.
  return {.preferred = IsSliced() ? 0 : ShownSprite().Size()[axis]};
}

void Image::BuildMesh(UiMesh& mesh) const {
  const Sprite& sprite = ShownSprite();
  if (mesh.box.width <= 0 || mesh.box.height <= 0) return;
  const Rect box = _keepAspect && sprite ? FitInside(mesh.box, sprite.Size()) : mesh.box;
  const Rect shown = FilledPart(box, _fill, _fillAmount);
  const bool isRound = _fill == Fill::Clockwise || _fill == Fill::CounterClockwise;
  // A round fill draws even a sliced sprite as one stretched picture.
  if (IsSliced() && !isRound) return AddSlices(mesh, sprite, _cornerRadius, box, shown);

  const Vec2 stretch = box.Size() / glm::max(sprite.Size(), 1.0f);
  // The more stretched axis sets the sharpness: a 64 by 64 sprite in a 128 by 64 box is asked for
  // at twice the mesh's pixels per unit.
  const TextureRegion region = sprite.Region(mesh.pixelsPerUnit * std::max(stretch.x, stretch.y));
  if (isRound) return AddSector(mesh, box, region, _fillAmount, _fill == Fill::Clockwise);
  AddCut(mesh, box, region, shown);
}

}  // namespace hx
