#pragma once

#include <memory>
#include <string>

#include "base/callback.h"
#include "sdk/ui/ui_panel_data.h"
#include "sdk/util/reactive_property.h"

namespace BriskoSDK {

/// The amount of an offer, which may become known after the popup has opened.
class CoinAmountProperty final : public ReactiveProperty<float> {};
using CoinAmount = std::shared_ptr<CoinAmountProperty>;

/// Opens the popup of a bonus in a round (`isMidSession`) or after it.
struct UIPopupMidEndSessionsBonusPanelData final : UIPanelData {
  static constexpr const char* kPanelName = "PanelPopupMidEndSessionsBonus";
  UIPopupMidEndSessionsBonusPanelData() : UIPanelData(kPanelName) {}

  bool isMidSession = true;
  std::string title;
  std::string body;
  /// {0} is the amount.
  std::string coinCounter;
  /// Seconds of game time before the close button shows.
  float closeDelay = 3;
  bool expirityTimerEnabled = false;
  float expirityTime = 20;
  CoinAmount coinAmount = std::make_shared<CoinAmountProperty>();
  std::string PlacementId;
  hx::Action OnCancelCallback;
  hx::Action OnSuccessCallback;
};

/// Opens the welcome-back popup.
struct UIPopupInactivityBonusPanelData final : UIPanelData {
  static constexpr const char* kPanelName = "PanelPopupInactivityBonus";
  UIPopupInactivityBonusPanelData() : UIPanelData(kPanelName) {}

  std::string title;
  std::string body;
  std::string coinCounter;
  CoinAmount coinAmount = std::make_shared<CoinAmountProperty>();
  std::string PlacementId;
};

}  // namespace BriskoSDK
