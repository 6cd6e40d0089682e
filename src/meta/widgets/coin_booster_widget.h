#pragma once

#include "meta/meta_service.h"
#include "meta/widgets/panel_widget_item.h"

namespace BriskoSDK {

class WidgetFocusManager;

/// The widget's row for the coin booster: "BOOST", or the time left. It asks for the focus for as
/// long as a boost runs.
class CoinBoosterWidget final : public WordOrTimerWidget {
 public:
  /// Looked up when not set.
  hx::Ref<MetaService> _metaService;

  // Each is passed on to the booster, if the row has found it.
  void StartBoost();
  void StopBoost();
  float GetCoinMultiplier() const { return _coinBooster ? _coinBooster->CoinMultiplier() : 1; }
  int32_t CalculateBoostedCoins(int32_t baseCoins) const;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnBoostStateChanged(CoinBooster::BoostState state);
  void OnBoostTimeUpdate(float) { UpdateBoostDisplay(); }
  void UpdateBoostDisplay();
  void TriggerActivated();
  void DeactivateTrigger();

  // Both are taken anew each time the row is enabled.
  hx::Ref<CoinBooster> _coinBooster;
  hx::Ref<WidgetFocusManager> _widgetFocusManager;
};

}  // namespace BriskoSDK
