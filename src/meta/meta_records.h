#pragma once

#include <cstdint>
#include <string>

#include "base/clock.h"
#include "base/record.h"

// The meta service has one of each and changes it in place: read it, do not keep it as a snapshot.

namespace BriskoSDK {

/// The player's platform coins.
struct BalanceData {
  static constexpr const char* kStoredKey = "BriskoSDK_CoinBalance";

  int64_t coinBalance = 0;
  /// By the update being reported; 0 for a restored or fetched balance.
  int64_t coinAdded = 0;
};

/// Whether and when the player can cash out.
struct CashoutDataInfo {
  static constexpr const char* kStoredKey = "BriskoSDK_CashoutData";

  bool hasIsCashoutEnabled = false;
  bool isCashoutEnabled = false;
  bool hasNextCashoutInSeconds = false;
  int32_t nextCashoutInSeconds = 0;
  /// Not stored: the minimum means that it is unknown.
  hx::DateTime nextCashoutTime = hx::DateTime::Min();
  std::string cashoutDeepLink;

  bool IsEnabled() const { return hasIsCashoutEnabled && isCashoutEnabled; }
  /// Negative once the time has passed, and while it is unknown.
  hx::TimeSpan TimeLeft() const { return nextCashoutTime.ToLocal() - hx::WallClock::LocalNow(); }

  void Fields(hx::FieldList& field) {
    field("hasIsCashoutEnabled", hasIsCashoutEnabled)("isCashoutEnabled", isCashoutEnabled);
    field("hasNextCashoutInSeconds", hasNextCashoutInSeconds);
    field("nextCashoutInSeconds", nextCashoutInSeconds)("cashoutDeepLink", cashoutDeepLink);
  }
};

/// What the coins are worth. The amounts are decimal texts.
struct EarningsDataInfo {
  static constexpr const char* kStoredKey = "BriskoSDK_EarningsData";

  std::string amountUsd;
  std::string userCurrencyCode;
  std::string userCurrencyAmount;

  void Fields(hx::FieldList& field) {
    field("amountUsd", amountUsd)("userCurrencyCode", userCurrencyCode);
    field("userCurrencyAmount", userCurrencyAmount);
  }
};

}  // namespace BriskoSDK
