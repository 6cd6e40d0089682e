#pragma once

#include <cstdint>
#include <string>

#include "base/record.h"

namespace BriskoSDK {

/// What the meta features show and how they behave. The names are those of the remote JSON.
struct MetaSettings {
  /// Nothing depends on it.
  bool enabled = true;
  /// Also applies the game variables whose key contains `experimentKey`.
  bool IsExperiment = false;
  std::string experimentKey = "MetaService";

  bool IsTopUIEnabled = false;
  /// In screen pixels.
  float topUIHeight = 0;
  /// The single coin widget.
  bool IsWidgetEnabled = false;

  /// Seconds between two polls; with 0 or less there are none.
  int32_t messagePullFrequency = 10;
  /// Push instead of polling.
  bool IsWebSocketEnabled = false;

  // Where both widgets rest until the player moves them.
  bool IsWidgetTop = false;
  bool IsWidgetRight = false;
  float widgetMargin = 30;

  bool IsNotificationsEnabled = false;
  /// New coins are added to the balance notification that is open.
  bool IsSumBalanceUpdateNotificationEnabled = false;
  /// The open balance notification shows the latest total. Goes before the running sum.
  bool IsShowTotalBalanceUpdateOnly = false;
  /// The least number of seconds between two vibrations.
  int32_t NotificationsHapticsDelay = 600;

  // Which taps open the companion app.
  bool ShouldOpenBkAppFromWidget = true;
  bool ShouldOpenBkAppFromTopUI = true;
  bool ShouldOpenBkAppFromMessages = true;

  /// Takes the coins added from the change of the balance instead of from the message.
  bool CalculateCoinAddedOnClient = false;

  // The multi-row widget and its rows.
  bool IsMultiWidgetEnabled = true;
  bool WidgetCashOutEnabled = false;
  bool WidgetCoinBoosterEnabled = false;
  bool WidgetCoinBalanceEnabled = true;

  float CoinBoosterDurationMinutes = 0.3f;
  float CoinBoosterMultiplier = 2;

  void Fields(hx::FieldList& field) {
    field("enabled", enabled)("IsExperiment", IsExperiment)("experimentKey", experimentKey);
    field("IsTopUIEnabled", IsTopUIEnabled)("topUIHeight", topUIHeight);
    field("IsWidgetEnabled", IsWidgetEnabled)("messagePullFrequency", messagePullFrequency);
    field("IsWebSocketEnabled", IsWebSocketEnabled)("IsWidgetTop", IsWidgetTop);
    field("IsWidgetRight", IsWidgetRight)("widgetMargin", widgetMargin);
    field("IsNotificationsEnabled", IsNotificationsEnabled);
    field("IsSumBalanceUpdateNotificationEnabled", IsSumBalanceUpdateNotificationEnabled);
    field("IsShowTotalBalanceUpdateOnly", IsShowTotalBalanceUpdateOnly);
    field("NotificationsHapticsDelay", NotificationsHapticsDelay);
    field("ShouldOpenBkAppFromWidget", ShouldOpenBkAppFromWidget);
    field("ShouldOpenBkAppFromTopUI", ShouldOpenBkAppFromTopUI);
    field("ShouldOpenBkAppFromMessages", ShouldOpenBkAppFromMessages);
    field("CalculateCoinAddedOnClient", CalculateCoinAddedOnClient);
    field("IsMultiWidgetEnabled", IsMultiWidgetEnabled);
    field("WidgetCashOutEnabled", WidgetCashOutEnabled);
    field("WidgetCoinBoosterEnabled", WidgetCoinBoosterEnabled);
    field("WidgetCoinBalanceEnabled", WidgetCoinBalanceEnabled);
    field("CoinBoosterDurationMinutes", CoinBoosterDurationMinutes);
    field("CoinBoosterMultiplier", CoinBoosterMultiplier);
  }
};

/// The text of a game variable whose key contains "sdk_meta_".
struct ExperimentData {
  std::string experimentGroup;
  /// JSON text with any of the fields of `MetaSettings`.
  std::string experimentValues;

  void Fields(hx::FieldList& field) {
    field("experimentGroup", experimentGroup)("experimentValues", experimentValues);
  }
};

}  // namespace BriskoSDK
