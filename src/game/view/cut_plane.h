#pragma once

#include <optional>
#include <vector>

#include "base/math.h"

/// An edge of a triangle.
struct Line {
  struct Crossing {
    hx::Vec3 point;
    /// 0 at `_v0` and 1 at `_v1`.
    float K;
  };

  hx::Vec3 _v0;
  hx::Vec3 _v1;

  /// Where the edge passes through a height. An end that lies at that height is no crossing.
  std::optional<Crossing> getColide(float Y) const;
};

/// Where a triangle passes through a plane.
struct ContactInfo {
  struct Contact {
    /// The edge's ends, as corners 0 to 2 of the triangle.
    int from;
    int to;
    /// In world space.
    Line::Crossing crossing;
  };

  std::vector<Contact> _collideInfos;

  /// Whether the plane parts one corner from the other two.
  bool hasCollide() const { return _collideInfos.size() == 2; }
};

/// The horizontal plane at the height `Y`, turned about the world's origin by `rotation`.
struct M_Plane {
  static constexpr float kEpsilon = 1e-10f;

  float Y = 0;
  hx::Quat rotation{1, 0, 0, 0};

  /// How far a point of the world is above the plane.
  float HeightOf(hx::Vec3 point) const { return ToPlaneSpace(point).y - Y; }
  /// Tests the edges 0-1, 2-0 and 1-2 of a triangle in the world, in that order.
  ContactInfo getContactInfo(hx::Vec3 v0, hx::Vec3 v1, hx::Vec3 v2) const;
  /// Moves the object named "Plane", if there is one, to where this plane is.
  void draw() const;

 private:
  hx::Vec3 ToPlaneSpace(hx::Vec3 point) const;
};
