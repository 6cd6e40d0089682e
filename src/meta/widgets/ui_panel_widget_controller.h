#pragma once

#include "meta/panel_names.h"
#include "meta/widgets/coin_card_controller.h"

namespace BriskoSDK {

/// The single coin widget: a floating card with the balance, which opens the companion app.
class UIPanelWidgetController final : public CoinCardController {
 public:
  /// Opens the widget, which does not need it.
  struct UIPanelWidgetData final : UIPanelData {
    UIPanelWidgetData() : UIPanelData(MetaPanels::kSingleWidget) {}
  };

  static constexpr Traits kTraits{.WIDGET_POSITION_KEY = "WidgetPosition",
                                  .WIDGET_POSITION_RELATIVE_KEY = "WidgetPositionRelative",
                                  .dragMargin = 0,
                                  .HIDDEN_Y_POSITION = 60,
                                  .VISIBLE_Y_POSITION = 120,
                                  .balanceNumber = "widgetCoin",
                                  .addedNumber = "widgetNewCoin"};

  UIPanelWidgetController() : CoinCardController(kTraits) {}

  void OnCreate() override;

 private:
  void OnBalanceUpdated(const BalanceData& balance);
  void OnWidgetClicked(hx::Vec2 screenPoint) override;
  void UpdateImageBackgroundPosition(hx::Vec2 position) override;
};

}  // namespace BriskoSDK
