/*
 * Counts quick taps on the button of its own object and, when a series is long enough, raises the
 * channel that opens the panel if that is allowed. The count and the time of the last tap carry
 * the series from one tap to the next.
 */
#include "debugtools/devpanel/tap_detector.h"

#include "base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace TarsenSDK::Cheats {

void DebugPanelTapDetector::OnCreate() {
  button = Owner().Get<hx::Button>();
  if (!button) return hx::Log::Warning("DebugPanelTapDetector requires a Button component.");
  button->onClick.Add(this, &DebugPanelTapDetector::OnTap);
}

void DebugPanelTapDetector::OnTap() {
  const auto now = static_cast<float>(hx::Time::Now());
  // A gap of exactly the threshold still continues the series.
  tapCount = now - lastTapTime > tapThreshold ? 1 : tapCount + 1;
  hx::Log::Info("[DebugPanelTapDetector] Taps: {}", tapCount);
  lastTapTime = now;
  if (tapCount >= requiredTaps) {
    ActivateDebugPanel();
    // Cleared even when opening was refused, so another attempt needs a full new series.
    tapCount = 0;
  }
}

void DebugPanelTapDetector::ActivateDebugPanel() {
  // A missing variable counts as not allowed.
  if (!isDebugPanelAllowed || !isDebugPanelAllowed->Value()) {
    return hx::Log::Info("[DebugPanelTapDetector] Debug panel is not allowed.");
  }
  hx::Log::Info("[DebugPanelTapDetector] Activating debug panel...");
  if (openDebugPanel) openDebugPanel->Raise();
}

}  // namespace TarsenSDK::Cheats
