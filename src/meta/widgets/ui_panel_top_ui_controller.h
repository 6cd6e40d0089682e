#pragma once

#include "engine/ui/label.h"
#include "meta/meta_service.h"
#include "meta/panel_names.h"
#include "sdk/ui/ui_panel.h"

namespace BriskoSDK {

/// The strip across the top of the screen. It shows the balance, and new coins beside it for a
/// moment before they are counted in.
class UIPanelTopUIController final : public UIPanelController {
 public:
  /// Opens the bar, which does not need it.
  struct UIPanelTopUIData final : UIPanelData {
    UIPanelTopUIData() : UIPanelData(MetaPanels::kTopBar) {}
  };

  static constexpr const char* NUMBER_KEY_COIN = "topUICoin";
  static constexpr const char* NUMBER_KEY_NEW_COIN = "topUINewCoin";

  hx::Ref<MetaService> _metaService;
  hx::Ref<GameShell::GSUINumberManager> _numberManager;
  /// Shown to platform users only.
  hx::Ref<hx::Object> _coinContainer;
  // Both stay hidden.
  hx::Ref<hx::Object> _logoContainer;
  hx::Ref<hx::Object> _logoCenterContainer;
  hx::Ref<hx::Label> _newCoinAmountLabel;
  float _coinLabelShowDuration = 2;

  void Init(const PanelData&) override { HideAddedCoins(); }
  void OnTopUIClicked();
  void UpdateMainCoinBalance() { SetNumber(NUMBER_KEY_COIN, _latestCoinBalance); }

  void OnCreate() override;
  void OnStart() override;

 private:
  void OnBalanceUpdated(const BalanceData& balance);
  hx::Routine CoinLabelShowAndHoldRoutine();
  void HideAddedCoins();
  void SetNumber(const char* id, int64_t value) const;

  int64_t _latestCoinBalance = 0;
  int64_t _accumulatedCoinAmount = 0;
  hx::RoutineHandle _coinLabelRoutine;
};

}  // namespace BriskoSDK
