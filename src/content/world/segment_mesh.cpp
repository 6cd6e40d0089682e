#include "content/world/segment_mesh.h"

#include <array>

#include <fmt/core.h>

#include "content/world/layer_patterns.h"
#include "content/world/measures.h"
#include "content/world/shapes.h"

namespace content {

using namespace hx;
using namespace shapes;

namespace {

constexpr float kBevel = 0.3f;
constexpr float kTileDegrees = 3 * kCellDegrees;
constexpr int kStepsPerCell = 3;

/// A point of the cross-section. The surface lies one bevel's width from it, along its normal.
struct SectionPoint {
  float radius;
  float height;
  /// 0 is up and 90 outwards.
  float normalDegrees;
  float v;
  /// Darkens the corner at the pole, and lightens the underside that a flying piece shows.
  float brightness;
};

constexpr float kInner = kPoleRadius - 0.1f;
constexpr float kOuter = kRingRadius - kBevel;
constexpr float kUpper = kRingTop - kBevel;
constexpr float kLower = kRingBottom + kBevel;

constexpr std::array<SectionPoint, 10> kSection{{
    {kInner, kUpper, 0, 0.08f, 0.76f},
    {kInner + 1.3f, kUpper, 0, 0.2f, 0.96f},
    {kOuter, kUpper, 0, 0.72f, 1},
    {kOuter, kUpper, 45, 0.75f, 1.08f},
    {kOuter, kUpper, 90, 0.78f, 0.95f},
    {kOuter, kLower, 90, 0.97f, 0.84f},
    {kOuter, kLower, 180, 0.99f, 1.15f},
    {kInner, kLower, 180, 0.99f, 1.15f},
    {kInner, kLower, 270, 0.99f, 1},
    {kInner, kUpper, 270, 0.8f, 1},
}};

Color Grey(float brightness) { return {brightness, brightness, brightness}; }

/// One cross-section, at a share of the way from one end (-1) to the other (1). `rounding` turns
/// its normals towards that end, by up to 90 degrees.
void AddSection(Mesh& mesh, float share, float halfDegrees, float rounding,
                bool isEndFace = false) {
  const float endRoom = halfDegrees < 180 ? kBevel : 0;  // a whole ring has no ends
  const Vec3 bend = Heading(rounding);
  for (const SectionPoint& point : kSection) {
    const float heading = share * (halfDegrees - endRoom / point.radius * kRadiansToDegrees);
    const Vec3 out = Heading(heading);
    const Vec3 tilt = Heading(point.normalDegrees);
    const Vec3 normal = (out * tilt.x + kUp * tilt.z) * bend.z + Heading(heading + 90) * bend.x;
    const Vec3 position = out * point.radius + kUp * point.height + normal * kBevel;
    if (isEndFace) {
      const float depth = InverseLerp(kUpper, kLower, point.height);
      AddVertex(mesh, position, normal, {point.radius / 8, Lerp(0.78f, 0.97f, depth)},
                Grey(Lerp(0.93f, 0.82f, depth)));
    } else {
      AddVertex(mesh, position, normal, {0.5f - heading / kTileDegrees, point.v},
                Grey(point.brightness));
    }
  }
}

void AddEndFace(Mesh& mesh, float side, float halfDegrees) {
  const int first = static_cast<int>(mesh.vertices.size());
  AddSection(mesh, side, halfDegrees, 90 * side, /*isEndFace=*/true);
  AddTriangle(mesh, first, first + 2, first + 5);
  AddTriangle(mesh, first, first + 5, first + 7);
}

// The spikes stand on either side of the ball's track, so that it never seems to sink into one.
void AddSpikes(Mesh& mesh, int cells) {
  Mesh spike = Cone(0.62f, 1.5f, 8);
  spike.uvs.assign(spike.uvs.size(), {0.5f, 0.02f});
  for (int cell = 0; cell < cells; ++cell) {
    const Vec3 out = Heading((cell + 0.5f - cells / 2.0f) * kCellDegrees);
    Append(mesh, spike, kWhite, {.position = out * 10.2f + kUp * kRingTop});
    Append(mesh, spike, kWhite, {.position = out * 5.7f + kUp * kRingTop, .scale = Vec3(0.75f)});
  }
}

Mesh BuildSegment(int cells, bool hasSpikes) {
  const float half = cells * kCellDegrees / 2;
  const int steps = cells * kStepsPerCell;
  const bool hasEnds = cells < kCellsPerLayer;
  Mesh mesh;
  if (hasEnds) {
    for (const float rounding : {-90.0f, -45.0f}) AddSection(mesh, -1, half, rounding);
  }
  for (int step = 0; step <= steps; ++step) AddSection(mesh, 2.0f * step / steps - 1, half, 0);
  if (hasEnds) {
    for (const float rounding : {45.0f, 90.0f}) AddSection(mesh, 1, half, rounding);
  }
  JoinGrid(mesh, 0, kSection.size());
  if (hasEnds) {
    for (const float side : {-1.0f, 1.0f}) AddEndFace(mesh, side, half);
  }
  if (hasSpikes) AddSpikes(mesh, cells);
  return ToPieceSpace(mesh);
}

// Only the top face: a ball that has slipped past the edge is not stopped by the side.
Mesh BuildFloor(int cells) {
  Mesh mesh;
  for (int step = 0; step <= cells; ++step) {
    const Vec3 out = Heading((step - cells / 2.0f) * kCellDegrees);
    for (const float radius : {kPoleRadius, kRingRadius}) {
      AddVertex(mesh, out * radius + kUp * kRingTop, kUp);
    }
  }
  JoinGrid(mesh, 0, 2);
  return ToPieceSpace(mesh);
}

}  // namespace

Quat PieceRotation(float heading) { return FromEuler({-90, heading, 0}); }

Mesh ToPieceSpace(const Mesh& upright) {
  Mesh piece;
  Append(piece, upright, kWhite, {.euler = {90, 0, 0}});
  return piece;
}

MeshPtr SegmentMesh(int cells, bool hasSpikes) {
  return Shared(fmt::format("segment {} {}", cells, hasSpikes),
                [=] { return BuildSegment(cells, hasSpikes); });
}

MeshPtr SegmentFloor(int cells) {
  return Shared(fmt::format("floor {}", cells), [cells] { return BuildFloor(cells); });
}

}  // namespace content
