/*
 * Draws the sky: a gradient behind everything and flocks of sprites in front of it. Nothing is
 * carried over from frame to frame; a copy's place, size and angle are worked out anew from its
 * index, the clock and the camera, so no copy has to be stored or moved.
 */
#include "content/world/scenery.h"

#include <cmath>

#include "engine/scene/time.h"

namespace content {

using namespace hx;

namespace {

constexpr float kDistance = 400;

/// Multiples of an irrational step spread evenly over 0 to 1 without forming rows.
float Strewn(int index, float step) { return Repeat(static_cast<float>(index) * step, 1); }

}  // namespace

void SkyGradient::Draw(DrawQueue& queue) {
  if (!_source) {
    queue.sky = _sky;
    return;
  }
  // A lighter middle keeps two distant hues from meeting in grey.
  const Color middle = Lerp(Lerp(_source->color, _source->specColor, 0.5f), kWhite, 0.15f);
  queue.sky = {_source->color, middle, _source->specColor};
}

// The picture is read from _flock, not from the moved-from parameter, which needs _flock to be
// declared before _sprite.
Scenery::Scenery(Flock flock) : _flock(std::move(flock)), _sprite(Sprite::Load(_flock.picture)) {
  // What moves less is farther away.
  sortingOrder = -1000 + static_cast<int>(_flock.parallax * 100);
}

void Scenery::Draw(DrawQueue& queue) {
  const View& view = queue.GetView();
  const Vec3 middle = view.eye + view.forward * kDistance;
  const Vec2 screen = view.viewport.Size() / view.PixelsPerUnit(middle);
  const auto time = static_cast<float>(Time::Now());
  // The screen's height plus one copy's size above and below, which gives a copy room to leave
  // before it wraps: at 0.1, y runs from -0.6 to 0.6.
  const float span = 1 + 2 * _flock.size;
  const int seed = static_cast<int>(_flock.picture.size()) + 3 * _flock.count;

  for (int i = 0; i < _flock.count; ++i) {
    const float nearness = Lerp(0.55f, 1.0f, Strewn(seed + i, 0.7549f));
    // The camera's height counts negatively, so falling makes the flock rise. Smaller copies also
    // move less, and so seem farther away.
    const float travel = (_flock.rise * time - _flock.parallax * view.eye.y / 100) * nearness;
    const float y =
        Repeat(span * (i + Strewn(seed, 0.618f)) / _flock.count + travel, span) - span / 2;
    // Left and right in turn, and never right behind the pole.
    const float x = Lerp(0.2f, 0.5f, Strewn(seed + i, 0.5698f)) * ((seed + i) % 2 ? 1 : -1) +
                    0.015f * std::sin(0.5f * time + 2.0f * i);

    const float angle = _flock.spin == 0 ? 0 : 137.0f * i + _flock.spin * time * (i % 3 ? 1 : -1);
    const Quat turn = AngleAxis(angle, view.forward);
    const float pulse = _flock.twinkles ? 0.7f + 0.3f * std::sin(2.5f * time + 1.7f * i) : 1;
    const Vec2 half =
        _sprite.Size() / _sprite.Size().x * (_flock.size * nearness * pulse * screen.y / 2);
    // The colours are taken by remainder, so the list must not be empty.
    queue.AddSprite(_sprite, middle + view.right * (x * screen.x) + view.up * (y * screen.y),
                    turn * view.right * half.x, turn * view.up * half.y,
                    _flock.colors[i % _flock.colors.size()], Blend::Alpha);
  }
}

}  // namespace content
