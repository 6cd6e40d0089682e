#pragma once

/// The names by which the meta features' panels are opened and closed.
namespace BriskoSDK::MetaPanels {

inline constexpr const char* kTopBar = "PanelTopUI";
inline constexpr const char* kSingleWidget = "PanelWidgetUI";
inline constexpr const char* kMultiRowWidget = "PanelWidget";
inline constexpr const char* kNotification = "PanelBKNotification";
inline constexpr const char* kCashoutSheet = "PanelCashoutSheet";
inline constexpr const char* kCoinBooster = "PanelCoinBooster";

}  // namespace BriskoSDK::MetaPanels
