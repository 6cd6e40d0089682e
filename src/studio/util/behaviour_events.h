#pragma once

#include "base/event.h"
#include "shared/singleton_behaviour.h"

namespace TarsenSDK::Zolmeta {

/// The shared routine host. It relays the engine's notifications to what has no object of its own.
class BehaviourEvents final : public ::SingletonBehaviour<BehaviourEvents> {
 public:
  static inline hx::Event<> OnStartEvent;
  static inline hx::Event<> OnUpdateEvent;
  static inline hx::Event<> OnPhysicsStepEvent;
  static inline hx::Event<bool> OnAppFocusEvent;
  static inline hx::Event<bool> OnAppPauseEvent;
  static inline hx::Event<> OnAppQuitEvent;

  static bool IsStartedAlready();
  /// Makes the host if there is none.
  static void CheckInstance() { instance(); }

  void OnStart() override;
  void OnFrame() override { OnUpdateEvent.Raise(); }
  void OnPhysicsStep() override { OnPhysicsStepEvent.Raise(); }
  void OnFocus(bool focused) override { OnAppFocusEvent.Raise(focused); }
  void OnPause(bool paused) override { OnAppPauseEvent.Raise(paused); }

 private:
  void HandleApplicationQuit() override;
};

/// Another way to the shared routine host.
struct HelperBehaviour {
  static hx::Ref<BehaviourEvents> instance() { return BehaviourEvents::instance(); }
  static hx::Ref<hx::Object> sceneObject();
};

}  // namespace TarsenSDK::Zolmeta
