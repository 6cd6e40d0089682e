#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/view/cut_plane.h"

/// Cuts its object's mesh with a plane and keeps what lies above. Other users of the mesh are not
/// affected. The mesh needs one normal per vertex.
class MeshClipFunctions final : public hx::Component {
 public:
  /// Asks for one cut, in the next frame.
  void SetPlane(float height, hx::Quat rotation) { _CutPlane = M_Plane{height, rotation}; }
  /// Leaves the mesh as it is when nothing of it lies above the plane.
  void Cut(const M_Plane& plane);

  void OnFrame() override;

 private:
  std::optional<M_Plane> _CutPlane;
};
