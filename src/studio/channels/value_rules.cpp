/*
 * Decides for floats, doubles, rotations and colours whether two values count as the same; the
 * last two go component by component through the double rule, not the float one.
 */
#include "studio/channels/value_rules.h"

#include <cmath>
#include <limits>

namespace TarsenSDK {
namespace {

bool SameComponents(glm::dvec4 a, glm::dvec4 b) {
  return SameValue(a.x, b.x) && SameValue(a.y, b.y) && SameValue(a.z, b.z) && SameValue(a.w, b.w);
}

}  // namespace

bool SameValue(float a, float b) {
  // Equal finite values differ by 0, which is below the smallest positive float. Infinity minus
  // itself is NaN, which fails the test.
  return std::abs(a - b) < std::numeric_limits<float>::denorm_min();
}

bool SameValue(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool SameValue(const hx::Quat& a, const hx::Quat& b) {
  return SameComponents({a.x, a.y, a.z, a.w}, {b.x, b.y, b.z, b.w});
}

bool SameValue(const hx::Color& a, const hx::Color& b) {
  return SameComponents({a.r, a.g, a.b, a.a}, {b.r, b.g, b.b, b.a});
}

}  // namespace TarsenSDK
