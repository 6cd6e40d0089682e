#pragma once

#include "base/ref.h"

class Base;
class MainCamera;
class colorManager;
class mc;

namespace hx {
class Animation;
}

namespace content {

/// The controllers of the game scene's 3D half.
struct World {
  hx::Ref<mc> ball;
  hx::Ref<Base> tower;
  hx::Ref<colorManager> colors;
  hx::Ref<MainCamera> camera;
  /// Holds "MainCameraTap".
  hx::Ref<hx::Animation> cameraClips;
};

/// Builds camera, ball, tower, themes and effects, and wires them to one another. Screens, sounds,
/// channels and the feel of the controls are left to the caller.
World BuildWorld();

}  // namespace content
