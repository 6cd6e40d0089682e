#pragma once

#include <memory>

#include "base/record.h"
#include "sdk/ui/ui_panel.h"

namespace BriskoSDK {

class CoreService;
class UIGameEvent;

/// Opens the no-internet panel.
struct UIPanelNoInternetData final : UIPanelData {
  static constexpr const char* kPanelName = "PanelNoInternet";
  UIPanelNoInternetData() : UIPanelData(kPanelName) {}

  /// Runs once the device is online again.
  hx::Action onResume;
  /// Whether the panel looks for a connection by itself, and not only on a retry.
  bool isHidePanelOnConnection = false;

  void Fields(hx::FieldList& field) override {
    UIPanelData::Fields(field);
    field("isHidePanelOnConnection", isHidePanelOnConnection);
  }
};

/// Blocks the screen while the device is offline, then resumes what was interrupted.
class UIPanelNoInternetController final : public UIPanelController {
 public:
  /// Seconds between checks.
  static constexpr float CHECK_INTERVAL = 5;

  hx::Ref<UIGameEvent> uiGameEvent;
  hx::Ref<CoreService> coreService;

  void Init(const PanelData& data) override;
  void OnRetryButtonClicked();
  /// Whether this check found a connection and closed the panel.
  hx::Task<bool> CheckAndDismissIfConnected();

  void OnDisable() override { _checkLoop.Stop(); }

 private:
  hx::Routine CheckUntilConnected();

  std::shared_ptr<UIPanelNoInternetData> _data;
  hx::RoutineHandle _checkLoop;
};

}  // namespace BriskoSDK
