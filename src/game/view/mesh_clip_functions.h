#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "game/view/cut_plane.h"

/// Cuts its object's mesh with a plane and keeps what lies above. Other users of the mesh are not
/// affected. The mesh needs one normal per vertex.
class MeshClipFunctions final : public hx::Component {
 public:
  static constexpr float kEpsilon = M_Plane::kEpsilon;

  /// Asks for one cut, in the next frame.
  void SetPlane(float height, hx::Quat rotation) { _CutPlane = M_Plane{height, rotation}; }
  /// Leaves the mesh as it is when nothing of it lies above the plane.
  void Cut(const M_Plane& plane);

  /// The index kept for the first position that is the same point as `point`; -1 for none.
  static int getIndex(const std::vector<std::pair<hx::Vec3, int>>& indices, hx::Vec3 point);

  void OnFrame() override;

  /// Room for numbers worth watching while a cut is tuned; the cut writes none.
  std::vector<float> logs;

 private:
  std::optional<M_Plane> _CutPlane;
};
