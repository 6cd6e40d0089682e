/*
 * Feeds the developer panel with frame rate and heap use, a remote configuration report, and the
 * visibility of one object. OnFrame gathers counts that the monitor's routine turns into text and
 * then clears, while the report is built from scratch at each request.
 */
#include "debugtools/devpanel/monitors.h"

#include <algorithm>

#include <fmt/core.h>

#include "debugtools/debugger/secret_mask.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"
#include "engine/scene/waits.h"
#include "platform/clipboard.h"
#include "platform/device.h"
#include "platform/services.h"
#include "sdk/config/remote_config.h"
#include "sdk/core/brisko_meta.h"

using BriskoSDK::BriskoMeta;
using BriskoSDK::Debugger::MaskSecrets;

namespace TarsenSDK::Cheats {

void PerformanceMonitor::OnEnable() { StartRoutine(UpdatePerformanceInfo()); }

void PerformanceMonitor::OnFrame() {
  frames += 1;
  timeElapsed += hx::Time::RealDelta();
}

hx::Routine PerformanceMonitor::UpdatePerformanceInfo() {
  while (true) {
    co_await hx::Seconds{updateInterval};
    // Divides by the measured time and not by the nominal interval: 30 frames in 0.5 seconds give
    // 60. The test avoids a division by zero when no time was counted.
    const float fps = timeElapsed > 0 ? static_cast<float>(frames) / timeElapsed : 0;
    // A megabyte here is 1,048,576 bytes, so 157,286,400 bytes show as 150.0 MB.
    const double megabytes =
        static_cast<double>(platform::Get<platform::Device>().HeapBytes()) / (1 << 20);
    onPerformanceUpdated.Invoke(fmt::format("FPS: {:.1f}\nMemory: {:.1f} MB", fps, megabytes));
    // Clearing both together keeps each report to the frames since the one before.
    frames = 0;
    timeElapsed = 0;
  }
}

void RemoteConfigReportProvider::CopyToClipboard() const {
  platform::Get<platform::Clipboard>().SetText(BuildMessage());
}

std::string RemoteConfigReportProvider::BuildMessage() const {
  std::string text = "=== BriskoRemoteConfig ===\n";
  if (bkRemoteConfig) {
    for (const auto& [key, value] : bkRemoteConfig->GetAllGameValues()) {
      text += fmt::format("{} = {}\n", key, MaskSecrets(value.ToDisplayText()));
    }
  }
  // The heading is written before the checks, so it stands with nothing below it while the kit is
  // not started.
  text += "=== Firebase Remote Config ===\n";
  if (!BriskoMeta::IsInitialized()) return text;
  const hx::Ref<BriskoMeta> root = BriskoMeta::Existing();
  if (!root || !root->remoteConfigService) return text;
  std::vector<std::pair<std::string, std::string>> values;
  for (const auto& [key, value] : root->remoteConfigService->GetAllValues()) {
    values.emplace_back(key, value);
  }
  // Sorting by key makes the order independent of how the service lists its values.
  std::sort(values.begin(), values.end());
  for (const auto& [key, value] : values) text += key + " = " + MaskSecrets(value) + "\n";
  return text;
}

void DevModeToggle::OnStart() {
  // A released build is never a development build.
  if (targetObject) targetObject->SetActive(!enableInDevMode);
}

}  // namespace TarsenSDK::Cheats
