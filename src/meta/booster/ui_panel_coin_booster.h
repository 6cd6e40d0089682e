#pragma once

#include "meta/meta_service.h"
#include "meta/panel_names.h"
#include "sdk/ui/ui_panel.h"

namespace BriskoSDK {

class AdService;
class UIGameEvent;

/// Opens the coin-booster panel, which does not need it.
struct UIPanelCoinBoosterPanelData final : UIPanelData {
  UIPanelCoinBoosterPanelData() : UIPanelData(MetaPanels::kCoinBooster) {}
};

/// Offers a boost for a rewarded ad. Its close button comes late, and it closes by itself while a
/// boost runs.
class UIPanelCoinBooster final : public UIPanelController {
 public:
  static constexpr float kOriginalIconScale = 2.2f;
  static constexpr float ACTIVE_SCALE = 1.5f;
  static constexpr float INACTIVE_SCALE = 1;
  static constexpr float AUTO_CLOSE_DELAY = 3;
  static constexpr float kCloseButtonDelay = 3;

  /// Shown while no boost runs.
  hx::Ref<hx::Object> _inactiveObject;
  hx::Ref<hx::Object> _iconObject;
  hx::Ref<hx::Object> _btnClose;
  hx::Ref<AdService> _adService;
  /// Looked up when not set.
  hx::Ref<MetaService> _metaService;
  hx::Ref<UIGameEvent> _uiEvent;

  void Init(const PanelData& data) override;
  /// Shows the ad, and starts a boost if its reward is earned.
  void OnButtonClick();
  void ClosePanel();

 private:
  hx::Ref<CoinBooster> Booster() const;
  bool IsBoosting() const { return Booster() && Booster()->IsBoostActive(); }
  void OnBoostStateChanged(CoinBooster::BoostState) { UpdateDisplay(); }
  void UpdateDisplay();
  void StartCloseButtonTimer();
  void StartAutoCloseTimer();

  hx::RoutineHandle _autoClose;
  hx::RoutineHandle _closeButtonDelay;
};

}  // namespace BriskoSDK
