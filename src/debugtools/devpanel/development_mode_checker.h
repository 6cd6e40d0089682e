#pragma once

#include "engine/scene/component.h"
#include "studio/channels/response_event.h"

namespace TarsenSDK::Cheats {

/// Publishes whether this user may open the developer panel: a listed identifier, or the remote
/// switch "debug_enabled", once the rewards kit has started.
class DevelopmentModeChecker final : public hx::Component {
 public:
  BoolResponseEvent onDevelopmentModeDetected;

  void OnEnable() override;
  void OnDisable() override;
  void ValidateState();
  void OnBriskoMetaInitialized(bool success);
  static bool IsAllowedForDebugUser();
};

}  // namespace TarsenSDK::Cheats
