#pragma once

#include "engine/ui/button.h"
#include "studio/channels/game_event.h"
#include "studio/channels/variable.h"

namespace TarsenSDK::Cheats {

/// The hidden way in: quick taps on one button raise the channel that opens the developer panel,
/// when the allow variable says so.
class DebugPanelTapDetector final : public hx::Component {
 public:
  int requiredTaps = 10;
  /// The longest gap, in game seconds, between two taps of one series.
  float tapThreshold = 1.5f;
  hx::Ref<GameEvent> openDebugPanel;
  hx::Ref<BoolVariable> isDebugPanelAllowed;

  int TapCount() const { return tapCount; }

  void OnCreate() override;
  void OnTap();
  void ActivateDebugPanel();

 private:
  int tapCount = 0;
  float lastTapTime = 0;
  hx::Ref<hx::Button> button;
};

}  // namespace TarsenSDK::Cheats
