#pragma once

#include <memory>
#include <mutex>

#include "base/event.h"
#include "base/log.h"
#include "base/type_name.h"
#include "engine/scene/find.h"
#include "studio/util/run_state.h"

// Singletons that are made under a lock, so that two threads asking at once get the same one. The
// locks are recursive: `OnInitialize` may ask for the instance.

namespace TarsenSDK::Utils {

/// Base of a plain object that is made at its first use.
template <class T>
class Singleton {
 public:
  virtual ~Singleton() = default;

  static std::shared_ptr<T> Instance() {
    const std::scoped_lock lock(_lock);
    if (!Recorded()) {
      Recorded() = std::make_shared<T>();
      static_cast<Singleton&>(*Recorded()).Initialize();
    }
    return Recorded();
  }
  /// The next use makes a new one.
  static void ResetInstance() {
    const std::scoped_lock lock(_lock);
    if (const std::shared_ptr<Singleton> old = std::exchange(Recorded(), nullptr)) old->Retire();
  }

 protected:
  virtual void OnInitialize() {}

  virtual void Initialize() { OnInitialize(); }
  virtual void Retire() {}

 private:
  struct State {
    std::shared_ptr<T> _instance;
  };
  static std::shared_ptr<T>& Recorded() { return RunState<State>::Get()._instance; }

  static inline std::recursive_mutex _lock;
};

/// The persistent component that relays the frame's steps to every `SingletonWithUpdate`.
class SingletonUpdateRunner final : public hx::Component {
 public:
  static hx::Ref<SingletonUpdateRunner> Instance() { return _instance; }
  static SingletonUpdateRunner& Ensure();

  hx::Event<> OnUpdate;
  hx::Event<> OnAfterUpdate;
  hx::Event<> OnPhysicsStepEvent;

  void OnCreate() override;
  void OnFrame() override { OnUpdate.Raise(); }
  void OnLateFrame() override { OnAfterUpdate.Raise(); }
  void OnPhysicsStep() override { OnPhysicsStepEvent.Raise(); }

 private:
  static inline hx::Ref<SingletonUpdateRunner> _instance;
};

/// A `Singleton` that takes part in every frame.
template <class T>
class SingletonWithUpdate : public Singleton<T>, public hx::Tracked {
 protected:
  virtual void OnUpdate() {}
  virtual void OnPhysicsStep() {}
  virtual void OnAfterUpdate() {}

 private:
  void Initialize() final {
    SingletonUpdateRunner& runner = SingletonUpdateRunner::Ensure();
    runner.OnUpdate.Add(this, &SingletonWithUpdate::OnUpdate);
    runner.OnAfterUpdate.Add(this, &SingletonWithUpdate::OnAfterUpdate);
    runner.OnPhysicsStepEvent.Add(this, &SingletonWithUpdate::OnPhysicsStep);
    this->OnInitialize();
  }
  /// Ends its three subscriptions, even while someone still holds the object.
  void Retire() final { EndLifetime(); }
};

/// Base of a persistent component that is found or made at its first use, and never again once it
/// has been destroyed.
template <class T>
class SingletonBehaviour : public hx::Component {
 public:
  static hx::Ref<T> Instance() {
    const std::scoped_lock lock(_lock);
    State& state = RunState<State>::Get();
    if (state._applicationIsQuitting) {
      hx::Log::Warning("[Singleton] {} was destroyed at quit and will not be created again",
                       hx::TypeName<T>());
      return nullptr;
    }
    if (!state._instance) {
      state._instance = FindOrCreate();
      static_cast<SingletonBehaviour&>(*state._instance).OnInitialize();
    }
    return state._instance;
  }

  void OnDestroy() final { HandleDestroy(); }

 protected:
  virtual void OnInitialize() {}
  virtual void HandleDestroy() {
    State& state = RunState<State>::Get();
    if (state._instance.Get() == this) state._applicationIsQuitting = true;
  }

 private:
  struct State {
    hx::Ref<T> _instance;
    bool _applicationIsQuitting = false;
  };

  static T& FindOrCreate() {
    if (const hx::Ref<T> found = hx::Find<T>()) return *found;
    hx::Object& object = hx::Object::Create("[Singleton] " + hx::QualifiedTypeName(typeid(T)));
    return object.KeepAcrossScenes().template Add<T>();
  }

  static inline std::recursive_mutex _lock;
};

}  // namespace TarsenSDK::Utils
