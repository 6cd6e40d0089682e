#pragma once

#include <memory>
#include <string>

#include "base/callback.h"
#include "base/record.h"
#include "sdk/ui/ui_panel_data.h"
#include "sdk/util/reactive_property.h"

namespace BriskoSDK {

/// The amount of an offer, which may become known after the popup has opened.
class CoinAmountProperty final : public ReactiveProperty<float> {};
using CoinAmount = std::shared_ptr<CoinAmountProperty>;

inline hx::Json ToJson(const CoinAmount& amount) { return hx::Json(amount ? amount->Value() : 0); }
/// A new amount: a trial read must not reach the one that the record holds.
inline void ReadJson(const hx::Json& json, CoinAmount& amount, hx::Strictness strictness) {
  float value = 0;
  hx::ReadJson(json, value, strictness);
  amount = std::make_shared<CoinAmountProperty>();
  amount->SetValue(value);
}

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

  void Fields(hx::FieldList& field) override {
    UIPanelData::Fields(field);
    field("isMidSession", isMidSession)("title", title)("body", body)("coinCounter", coinCounter);
    field("closeDelay", closeDelay)("expirityTimerEnabled", expirityTimerEnabled);
    field("expirityTime", expirityTime)("coinAmount", coinAmount)("PlacementId", PlacementId);
  }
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

  void Fields(hx::FieldList& field) override {
    UIPanelData::Fields(field);
    field("title", title)("body", body)("coinCounter", coinCounter)("coinAmount", coinAmount);
    field("PlacementId", PlacementId);
  }
};

}  // namespace BriskoSDK
