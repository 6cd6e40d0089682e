#pragma once

#include "engine/render/mesh.h"

// The pieces of a layer's ring. In their own space z is up and the piece's middle lies along -y:
// that is what makes a broken layer's pieces tip and fly outwards.

namespace content {

/// The rotation that lays a piece flat with its middle at an angle of `shapes::Heading`.
hx::Quat PieceRotation(float heading);
/// Turns a model that was built upright, with its middle along +z, into a piece's own space.
hx::Mesh ToPieceSpace(const hx::Mesh& upright);

/// A rounded piece of the ring, some cells long. A texture is repeated every three cells; from the
/// top down it holds the spikes' colour (a sixteenth), the top face from the pole outwards, and the
/// side (the last quarter).
hx::MeshPtr SegmentMesh(int cells, bool hasSpikes);
/// What the ball lands on.
hx::MeshPtr SegmentFloor(int cells);

}  // namespace content
