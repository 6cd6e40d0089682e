#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "engine/scene/routine.h"

namespace hx {

class Object;

/// The hooks that are called only on components that override them.
enum class Hook : uint8_t { PhysicsStep, Frame, LateFrame, PoseChanged };

/// A piece of behaviour on an object; add one with `Object::Add`. A constructor sees no object yet:
/// set up in `OnCreate`. Whatever a hook throws is logged, and the frame goes on.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  /// The object that this component is on.
  Object& Owner() const { return *_owner; }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// True from `OnEnable` until `OnDisable`.
  bool IsActiveAndEnabled() const { return _awake; }

  /// Among components that are created, enabled or started together, and in the frame hooks, lower
  /// orders go first; equal ones go as they were added. Set it while wiring.
  void SetOrder(int order) { _order = order; }

  /// Runs `routine` to its first wait now. It ends when the object is deactivated or this component
  /// is destroyed, but not when it is disabled. On an inactive object it does not start.
  RoutineHandle StartRoutine(Routine routine);
  template <RoutineLambda F>
  RoutineHandle StartRoutine(F lambda) {
    return StartRoutine(detail::KeepCaptures(std::move(lambda)));
  }
  /// Runs `action` after `seconds` of game time, as a routine of this component.
  RoutineHandle RunAfter(float seconds, Action action);
  void StopAllRoutines();

  /// Once, when the object is first active and fully wired, even if this component is disabled.
  /// Everything that wakes together is created before any of it is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, while enabled, before the first frame hook.
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  /// Only if `OnCreate` has run. Handles to the object still work here.
  virtual void OnDestroy() {}

  // To enabled components.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}
  /// See `Object::SendMessage`.
  virtual void OnMessage(std::string_view /*name*/, const std::string& /*value*/) {}

  // For engine components that cache their place in the tree. These three come at any time, also
  // during wiring and while inactive, and must not change the tree.
  /// This object or one above it has a new parent.
  virtual void OnAncestryChanged() {}
  /// A direct child was added, removed, reordered, switched on or switched off.
  virtual void OnChildrenChanged() {}
  /// This object's own local position, rotation or scale was changed.
  virtual void OnPoseChanged() {}

 private:
  friend class Object;
  friend class World;

  bool Overrides(Hook hook) const { return _hooks >> static_cast<int>(hook) & 1; }
  bool MayWake() const;
  void CreateIfDue();
  void EnableOrDisableIfDue();

  Object* _owner = nullptr;
  std::vector<RoutineHandle> _routines;
  int _order = 0;
  uint8_t _hooks = 0;
  bool _enabled = true;
  bool _wired = false;
  bool _created = false;
  bool _awake = false;
  bool _startQueued = false;
  bool _started = false;
  bool _dying = false;
};

namespace detail {

template <class Method>
concept Inherited = std::is_same_v<Method, void (Component::*)()>;

/// One bit per `Hook`. A private override fails the test too, and so counts.
template <class T>
constexpr uint8_t OverriddenHooks() {
  constexpr bool physicsStep = !requires { requires Inherited<decltype(&T::OnPhysicsStep)>; };
  constexpr bool frame = !requires { requires Inherited<decltype(&T::OnFrame)>; };
  constexpr bool lateFrame = !requires { requires Inherited<decltype(&T::OnLateFrame)>; };
  constexpr bool poseChanged = !requires { requires Inherited<decltype(&T::OnPoseChanged)>; };
  return physicsStep | frame << 1 | lateFrame << 2 | poseChanged << 3;
}

}  // namespace detail
}  // namespace hx
