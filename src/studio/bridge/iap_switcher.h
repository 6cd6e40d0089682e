#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace TarsenSDKAddition {

/// Shows a screen's purchase objects only once the rewards kit is up and purchases are enabled.
class IAPSwitcher : public hx::Component {
 public:
  /// False until the purchases service is initialised; its first answer then holds for the run.
  static bool IsIapsEnabled();

  void OnEnable() override;
  void OnDisable() override { _waitRoutine.Stop(); }

  std::vector<hx::Ref<hx::Object>> _iapObjects;

 private:
  hx::Routine ApplyOnceKitIsUp();
  void SetObjectsActive(bool active);

  hx::RoutineHandle _waitRoutine;
};

}  // namespace TarsenSDKAddition
