#pragma once

#include <string>
#include <string_view>

#include "meta/notifications/notification_panel_data.h"

/// Turns in-game messages into notifications.
namespace BriskoSDK::NotificationFactory {

using brisko::gameapi::messaging::InGameMessage;

inline constexpr std::string_view BALANCE_UPDATE_TEXT_PLACEHOLDER = "{CoinsAdded}";
inline constexpr std::string_view BALANCE_UPDATE_TOTAL_COINS_PLACEHOLDER = "{Coins}";
inline constexpr auto DEFAULT_HAPTIC_FEEDBACK = Vibrations::HapticTypes::Notice;
inline constexpr float DEFAULT_AUTO_HIDE_DELAY = 2;

/// With the message's text as it stands.
Notification CreateDefault(const InGameMessage& message);
Notification CreateIncrease(const InGameMessage& message);
Notification CreateTotal(const InGameMessage& message);

/// Fills in the coins added, in full up to five digits.
std::string FormatIncrease(std::string_view body, int64_t coinsAdded);
/// Fills in the balance and the coins added, both in their short form.
std::string FormatTotal(const InGameMessage& message);

}  // namespace BriskoSDK::NotificationFactory
