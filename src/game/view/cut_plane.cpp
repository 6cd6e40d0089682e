#include "game/view/cut_plane.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/quaternion_common.hpp>

#include "engine/scene/find.h"

using namespace hx;

std::optional<Line::Crossing> Line::getColide(float Y) const {
  const float from = _v0.y - Y;
  const float to = _v1.y - Y;
  if (std::abs(from) < M_Plane::kEpsilon || std::abs(to) < M_Plane::kEpsilon || from * to >= 0) {
    return std::nullopt;
  }
  const float K = (Y - _v0.y) / (_v1.y - _v0.y);
  const Vec3 point = LerpUnclamped(_v0, _v1, K);
  return Crossing{{point.x, Y, point.z}, K};
}

Vec3 M_Plane::ToPlaneSpace(Vec3 point) const { return glm::inverse(rotation) * point; }

ContactInfo M_Plane::getContactInfo(Vec3 v0, Vec3 v1, Vec3 v2) const {
  const Vec3 corners[] = {ToPlaneSpace(v0), ToPlaneSpace(v1), ToPlaneSpace(v2)};
  ContactInfo info;
  for (const auto& [from, to] : {std::pair{0, 1}, {2, 0}, {1, 2}}) {
    std::optional<Line::Crossing> crossing = Line{corners[from], corners[to]}.getColide(Y);
    if (!crossing) continue;
    crossing->point = rotation * crossing->point;
    const bool isKnown = std::ranges::any_of(info._collideInfos, [&](const auto& known) {
      return glm::distance(known.crossing.point, crossing->point) < kEpsilon;
    });
    if (!isKnown) info._collideInfos.push_back({from, to, *crossing});
  }
  return info;
}

void M_Plane::draw() const {
  if (const Ref<Object> marker = FindByName("Plane")) {
    marker->SetPosition(rotation * Vec3(0, Y, 0)).SetRotation(rotation);
  }
}
