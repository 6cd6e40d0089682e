#include "engine/render/damage.h"

#include <algorithm>
#include <cmath>

namespace hx {
namespace {

/// Above this share of the screen, drawing it all at once costs less than drawing the parts.
constexpr float kMostShare = 0.6f;
/// Pixels that joining two areas may draw beyond them, for one drawing fewer.
constexpr float kJoinSlack = 48 * 48;

float Area(const Rect& rect) { return rect.width * rect.height; }

Rect Union(const Rect& a, const Rect& b) {
  return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

/// What joining two rectangles draws beyond what they cover apart.
float Waste(const Rect& a, const Rect& b) { return Area(Union(a, b)) - Area(a) - Area(b); }

}  // namespace

void Damage::Add(Rect area, Vec2 screen) {
  if (_isWhole) return;
  const Vec2 min = glm::max(glm::floor(area.Min()) - 1.0f, Vec2(0));
  const Vec2 max = glm::min(glm::ceil(area.Max()) + 1.0f, screen);
  if (!(min.x < max.x && min.y < max.y)) return;
  Join(Rect::FromCorners(min, max));

  float covered = 0;
  for (const Rect& each : _areas) covered += Area(each);
  if (covered > kMostShare * screen.x * screen.y) MakeWhole();
}

void Damage::Add(const Damage& other, Vec2 screen) {
  if (other._isWhole) return MakeWhole();
  for (const Rect& area : other._areas) Add(area, screen);
}

void Damage::Join(Rect area) {
  // Whatever overlaps or lies close is joined at once; past the most areas, the pair that wastes
  // least.
  for (auto each = _areas.begin(); each != _areas.end();) {
    if (Waste(*each, area) <= kJoinSlack || each->Overlaps(area)) {
      area = Union(*each, area);
      _areas.erase(each);
      each = _areas.begin();
    } else {
      ++each;
    }
  }
  _areas.push_back(area);
  while (_areas.size() > kMostAreas) {
    size_t bestA = 0;
    size_t bestB = 1;
    for (size_t a = 0; a < _areas.size(); ++a) {
      for (size_t b = a + 1; b < _areas.size(); ++b) {
        if (Waste(_areas[a], _areas[b]) < Waste(_areas[bestA], _areas[bestB])) {
          bestA = a;
          bestB = b;
        }
      }
    }
    const Rect joined = Union(_areas[bestA], _areas[bestB]);
    _areas.erase(_areas.begin() + static_cast<std::ptrdiff_t>(bestB));
    _areas[bestA] = joined;
    // The joined one may now overlap others.
    const Rect again = _areas[bestA];
    _areas.erase(_areas.begin() + static_cast<std::ptrdiff_t>(bestA));
    Join(again);
  }
}

}  // namespace hx
