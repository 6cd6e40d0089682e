#pragma once

#include "engine/scene/component.h"

/// Loads the game scene from the boot scene once consent is set and the remote values are in, or
/// when waiting for both has taken too long.
class Preloader final : public hx::Component {
 public:
  /// Seconds, for both waits together.
  static constexpr float MAX_LOAD_WAIT = 4;

  void OnStart() override { StartRoutine(Load()); }

  /// Consent is set and the remote values are in: the kit, when there is one, is about to be up.
  static bool HasWhatItWaitsFor();

 private:
  hx::Routine Load();
  bool IsOutOfTime();

  float delta = 0;
};
