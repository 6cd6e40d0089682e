#pragma once

#include "base/color.h"
#include "base/math.h"
#include "engine/scene/engine.h"

namespace hx {

/// The light that falls on every mesh.
struct Lighting {
  static Lighting& Current() { return Engine::Use<Lighting>(); }

  /// Comes from all round, a little more from above.
  Color ambient{0.7f, 0.7f, 0.75f};
  Color sun{0.4f, 0.38f, 0.35f};
  /// Points at the sun.
  Vec3 towardsSun{-0.45f, 0.75f, -0.5f};

  /// Beyond this distance from the camera meshes take on the sky's colour, by a share per unit.
  float hazeStart = 0;
  float hazePerUnit = 0;
};

}  // namespace hx
