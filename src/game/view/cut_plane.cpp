/*
 * Finds where a turned plane crosses the edges of a triangle. M_Plane brings the corners into its
 * own space, where the plane is level and a Line only has to compare heights, then turns the
 * crossings back into the world. Points are matched by tolerance because they carry rounding
 * errors.
 */
#include "game/view/cut_plane.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/quaternion_common.hpp>

#include "engine/scene/find.h"

using namespace hx;

namespace {

/// Computed in single precision, as the distance test it stands for.
constexpr float kSamePointSquared = 1e-5f * 1e-5f;

bool IsSameWithin(Vec3 a, Vec3 b, float tolerance) {
  return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance &&
         std::abs(a.z - b.z) < tolerance;
}

}  // namespace

bool IsSamePoint(Vec3 a, Vec3 b) {
  const Vec3 d = a - b;
  return glm::dot(d, d) < kSamePointSquared;
}

bool Line::getColide(float Y, Vec3& point, float& K) const {
  point = Vec3(0, 0, 0);
  K = 0;
  const float from = _v0.y - Y;
  const float to = _v1.y - Y;
  // A product of 0 or more means both ends are on one side. Past this test the heights have
  // opposite signs, so the division below cannot be by zero. Heights of 3 and -1 above the plane
  // give a `K` of 0.75.
  if (std::abs(from) < M_Plane::kEpsilon || std::abs(to) < M_Plane::kEpsilon || from * to >= 0) {
    return false;
  }
  K = (Y - _v0.y) / (_v1.y - _v0.y);
  const Vec3 along = LerpUnclamped(_v0, _v1, K);
  // Takes `Y` itself, not the interpolated height, which could be off by rounding.
  point = Vec3(along.x, Y, along.z);
  return true;
}

Vec3 Line::getAnOtherPoint(Vec3 point) const { return IsSamePoint(point, _v0) ? _v1 : _v0; }

Vec3 Line::commonVec3(const Line& other) const {
  if (IsSamePoint(_v0, other._v0)) return _v0;
  if (IsSamePoint(_v1, other._v0)) return _v1;
  if (IsSamePoint(_v0, other._v1)) return _v0;
  return _v1;
}

Vec3 M_Plane::ToPlaneSpace(Vec3 point) const { return glm::inverse(rotation) * point; }

ContactInfo M_Plane::getContactInfo(Vec3 v0, Vec3 v1, Vec3 v2) const {
  const Vec3 world[] = {v0, v1, v2};
  const Vec3 plane[] = {ToPlaneSpace(v0), ToPlaneSpace(v1), ToPlaneSpace(v2)};
  ContactInfo info;
  std::vector<Vec3> found;
  // The direction matters: for edge 2-0, `K` is measured from corner 2.
  for (const auto& [from, to] : {std::pair{0, 1}, {2, 0}, {1, 2}}) {
    Vec3 point;
    float K = 0;
    if (!Line{plane[from], plane[to]}.getColide(Y, point, K)) continue;
    // Dropping repeated points lets hasCollide rely on the count: two entries mean two distinct
    // crossings.
    const bool isKnown = std::ranges::any_of(
        found, [&](Vec3 known) { return IsSameWithin(known, point, kEpsilon); });
    if (isKnown) continue;
    found.push_back(point);
    // Stores the untouched world corners, so a caller can match them with its own without error
    // from turning them back and forth.
    info._collideInfos.emplace_back(Line{world[from], world[to]}, rotation * point);
    info.Ks.push_back(K);
  }
  return info;
}

void M_Plane::draw() const {
  if (const Ref<Object> marker = FindByName("Plane")) {
    marker->SetPosition(rotation * Vec3(0, Y, 0)).SetRotation(rotation);
  }
}
