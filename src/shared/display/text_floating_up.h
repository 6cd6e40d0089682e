#pragma once

#include <string_view>

#include "engine/anim/curve.h"
#include "engine/ui/world_text.h"

/// A 3D text that, each time it is shown, rises and fades and then deactivates its object.
class TextFloatingUp : public hx::Component {
 public:
  void SetText(std::string_view text);
  void OnEnable() override;

  /// The share of `height`, and the opacity, over the share of `time` that has passed.
  hx::Curve curvePos;
  hx::Curve curveA;
  float height = 0;
  float time = 1;
  /// When not set, the first on this object or below it.
  hx::Ref<hx::WorldText> textMesh;

 private:
  bool FindMesh();
  hx::Routine Float();
};
