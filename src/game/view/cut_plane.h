#pragma once

#include <utility>
#include <vector>

#include "base/math.h"

/// Whether the cut takes two points for one: closer than 1e-5.
bool IsSamePoint(hx::Vec3 a, hx::Vec3 b);

/// An edge of a triangle, from `_v0` to `_v1`. Two edges with the same ends are still two edges.
struct Line {
  hx::Vec3 _v0;
  hx::Vec3 _v1;

  /// Where the edge passes through the level plane at the height `Y`, and how far along it that
  /// is: 0 at `_v0` and 1 at `_v1`. An end that lies at that height is no crossing, and `point`
  /// and `K` are then the origin and 0.
  bool getColide(float Y, hx::Vec3& point, float& K) const;
  /// The edge's other end: `_v1` when `point` is `_v0`, else `_v0`.
  hx::Vec3 getAnOtherPoint(hx::Vec3 point) const;
  /// The end that this edge shares with `other`; `_v1` when they seem to share none.
  hx::Vec3 commonVec3(const Line& other) const;
};

/// Where a triangle passes through a plane.
struct ContactInfo {
  /// Each crossing edge, in the world, with the point in the world where it crosses, in the
  /// order in which the edges were tested.
  std::vector<std::pair<Line, hx::Vec3>> _collideInfos;
  /// How far along each of those edges, in the same order.
  std::vector<float> Ks;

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

/// A corner by its angle, larger angles first, for putting corners in order around a centre. The
/// cut itself needs no such order.
struct SortAngle {
  int Index = 0;
  float Angle = 0;

  bool operator<(const SortAngle& other) const { return Angle > other.Angle; }
};
