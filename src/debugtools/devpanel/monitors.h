#pragma once

#include <string>

#include "engine/scene/component.h"
#include "studio/channels/response_event.h"

namespace BriskoSDK {
class RemoteConfig;
}

namespace TarsenSDK::Cheats {

/// Frame rate and heap use, reported once per interval of game time while enabled.
class PerformanceMonitor final : public hx::Component {
 public:
  float updateInterval = 1;
  StringResponseEvent onPerformanceUpdated;

  void OnEnable() override;
  void OnFrame() override;

 private:
  hx::Routine UpdatePerformanceInfo();

  int frames = 0;
  float timeElapsed = 0;
};

/// A text report of the server's game variables and of every remote value, secrets masked.
class RemoteConfigReportProvider final : public hx::Component {
 public:
  StringResponseEvent onPrint;
  hx::Ref<BriskoSDK::RemoteConfig> bkRemoteConfig;

  void OnEnable() override { ValidateView(); }
  void ValidateView() { onPrint.Invoke(BuildMessage()); }
  void CopyToClipboard() const;
  std::string BuildMessage() const;
};

/// Shows or hides one object by the build's development flag, which is off.
class DevModeToggle final : public hx::Component {
 public:
  hx::Ref<hx::Object> targetObject;
  bool enableInDevMode = true;

  void OnStart() override;
};

}  // namespace TarsenSDK::Cheats
