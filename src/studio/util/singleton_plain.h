#pragma once

#include <memory>

#include "engine/scene/routine.h"

namespace TarsenSDK::Zolmeta {

/// The part of `SingletonPlain` that is the same for every type.
class SingletonPlainBase : public hx::Tracked {
 public:
  /// On the shared routine host.
  static hx::RoutineHandle StartRoutine(hx::Routine routine);

 protected:
  virtual void HandleAwake() {}
  virtual void AwakeSingleton() {}
  /// On the frame after creation, even when disposed meanwhile.
  virtual void HandleStart() {}
  virtual void HandleUpdate() {}
  virtual void HandlePhysicsStep() {}
  virtual void HandleApplicationFocus(bool /*hasFocus*/) {}
  virtual void HandleApplicationPause(bool /*isPaused*/) {}
  virtual void HandleApplicationQuit() {}
  virtual void HandleDestroy() {}

  /// Wakes `created` and keeps it for the rest of the run, so that it may dispose of itself from
  /// any hook and what it has scheduled still finds it.
  static void Adopt(std::unique_ptr<SingletonPlainBase> created);
  void Retire();
};

/// Base of a plain object that is made once, on request, and hears the engine's notifications.
template <class T>
class SingletonPlain : public SingletonPlainBase {
 public:
  /// Each call makes another `T`. Its two awake hooks run before it becomes the instance.
  static void InitializeService() {
    auto created = std::make_unique<T>();
    const hx::Ref<T> handle = created.get();
    Adopt(std::move(created));
    _instance = handle;
  }
  static hx::Ref<T> instance() { return _instance; }

  void Dispose() {
    Retire();
    _instance = nullptr;
  }

 private:
  static inline hx::Ref<T> _instance;
};

}  // namespace TarsenSDK::Zolmeta
