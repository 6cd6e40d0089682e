#pragma once

#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/scene/object.h"

// One-purpose behaviours that content binds to controls and animator states.

namespace hx {
class ParticleSystem;
}

namespace TarsenSDK::Actions {

/// Replaces the current scene.
class LoadSceneByName : public hx::Component {
 public:
  void Do(std::string_view sceneName);
};

/// Hands an address to the system.
class ActionOpenURL : public hx::Component {
 public:
  void Do();

  std::string url;
};

/// Sets one boolean parameter of an animator.
class ActionSetAnimatorBoolParam : public hx::Component {
 public:
  void SetValue(bool value);

  hx::Ref<hx::Animator> animator;
  std::string variableName;
};

/// Sets an animator's triggers.
class ActionSetAnimatorTrigger : public hx::Component {
 public:
  void SetTrigger(std::string_view name);

  hx::Ref<hx::Animator> animator;
};

}  // namespace TarsenSDK::Actions

namespace TarsenSDK::Utils {

/// Plays a particle system from its beginning.
class ActionPlayParticles : public hx::Component {
 public:
  void Do();

  /// May be unset.
  hx::Ref<hx::ParticleSystem> vfx;
};

}  // namespace TarsenSDK::Utils

namespace TarsenSDK::Analytics {

/// Deactivates the animator's object when its state is left.
class DeactivateOnExit : public hx::StateBehaviour {
 public:
  void OnStateExit(hx::Animator& animator) override { animator.Owner().SetActive(false); }
};

}  // namespace TarsenSDK::Analytics
