#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace content {

/// Lets a piece of a ring take splats, by saying how far it reaches.
struct SplatSurface final : hx::Component {
  explicit SplatSurface(float halfDegrees) : halfDegrees(halfDegrees) {}
  float halfDegrees;
  int splatsSoFar = 0;
};

/// A blot of paint on the ring piece above it, cut to that piece's edges. Only the latest few on
/// one piece are kept.
class Splat final : public hx::Drawable {
 public:
  static constexpr int kMostPerPiece = 5;

  explicit Splat(hx::Ref<hx::Material> paint) : _paint(paint) {}

  void OnStart() override;
  void Draw(hx::DrawQueue& queue) override;

 private:
  hx::Mesh Shape(float halfDegrees) const;

  hx::Ref<hx::Material> _paint;
  float _lift = 0;
  hx::MeshPtr _mesh;  // in the piece's space; made when it is first seen
};

}  // namespace content
