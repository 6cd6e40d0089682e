#pragma once

#include "base/type_name.h"
#include "engine/scene/assets.h"
#include "engine/scene/engine.h"
#include "engine/scene/find.h"
#include "studio/util/run_state.h"

/// Base of a component of which one exists and survives scene loads. The first to be created is
/// the one; a later one destroys its object. Set up in `AwakeSingleton`.
template <class T>
class SingletonBehaviour : public hx::Component {
 public:
  /// Finds or makes the one. Empty at the very game time at which one was destroyed and while the
  /// app quits, so that code that is tearing down does not bring it back.
  static hx::Ref<T> instance() {
    if (!Statics()._isInited) LookUp();
    return Statics()._instance;
  }
  static hx::Ref<T> Instance() { return instance(); }

  void OnCreate() final { HandleAwake(); }
  void OnQuit() final { HandleApplicationQuit(); }
  void OnDestroy() final { HandleDestroy(); }

  bool IsQuitting = false;

 protected:
  virtual void HandleAwake() {
    if (!Statics()._instance) Register(*static_cast<T*>(this));
    if (IsTheInstance()) return AwakeSingleton();
    Owner().SetActive(false);
    hx::Destroy(Owner());
  }
  virtual void AwakeSingleton() {}
  virtual void HandleApplicationQuit() { IsQuitting = true; }
  virtual void HandleDestroy() {
    if (IsTheInstance()) Statics() = {};
    Statics()._destroyedTime = hx::Time::Now();
  }

 private:
  struct State {
    hx::Ref<T> _instance;
    double _destroyedTime = -1;
    bool _isInited = false;
  };
  static State& Statics() { return TarsenSDK::Utils::RunState<State>::Get(); }

  bool IsTheInstance() const { return Statics()._instance.Get() == this; }

  static void Register(T& component) {
    Statics() = {._instance = component, ._isInited = true};
    component.Owner().KeepAcrossScenes();
  }

  static void LookUp() {
    if (!hx::Engine::Exists() || hx::Engine::Current().IsQuitting()) return;
    if (Statics()._destroyedTime > 0 && Statics()._destroyedTime == hx::Time::Now()) return;
    hx::Ref<T> found = hx::Find<T>();
    if (!found) found = CopyFromTemplate();
    if (!found) found = hx::Object::Create(hx::TypeName<T>()).template Add<T>();
    if (found) Register(*found);
  }

  static hx::Ref<T> CopyFromTemplate() {
    const std::string name = hx::TypeName<T>();
    hx::Template source = hx::Assets::FindTemplate(name + "/" + name);
    if (!source) {
      if (const auto idle = hx::Find<T>(hx::Search::IncludeInactive))
        source = idle->Owner().Source();
    }
    if (!source) return nullptr;
    return hx::Instantiate(source).template GetInChildren<T>(hx::Search::IncludeInactive);
  }
};
