#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"

namespace BriskoSDK {

/// A purchase that was started and not yet confirmed.
struct PendingItem {
  /// The id given to the provider: a package id or a store product id.
  std::string id;
  /// The attempt's time as a file time: 100 ns units since 1601-01-01 UTC.
  int64_t ticks = 0;
  /// The store said the purchase was deferred or pending.
  bool isFromPending = false;
  /// For a purchase granted on the store's answer, when that came, as a file time; else 0. Its
  /// payment was made between the two times.
  int64_t answeredTicks = 0;
  /// For a purchase granted on the store's answer, whose answer was taken to be the payment of an
  /// earlier match grant of the pack: the time of the purchase that grant was given to, which
  /// then waits for a payment again. Should this purchase's own payment be listed after all, it is
  /// granted on it, and that purchase's item goes. Else 0.
  int64_t lenderTicks = 0;

  hx::DateTime Time() const;
  void SetTime(hx::DateTime utc);
  /// Seconds between the purchase and a payment made at `paid`.
  double SecondsFrom(hx::DateTime paid) const;
  bool operator==(const PendingItem&) const = default;
};

/// The purchases started and not confirmed, kept in the stored settings, and the purchases granted
/// on the store's own answer whose transactions the store has not listed yet.
class IAPPendingData {
 public:
  static constexpr char PREF_KEY[] = "pending_iap_data";
  static constexpr char GRANTED_KEY[] = "granted_iap_data";

  /// Reads the stored lists. An unreadable one is logged and deleted.
  void Initialize();
  int Count() const { return static_cast<int>(list.size()); }
  /// Appends an item and answers it; an empty id is ignored. Earlier items of the same id stay, as
  /// each of them may still be paid.
  std::optional<PendingItem> AddPending(const std::string& id, bool isFromPending);
  /// Removes the first item of this id.
  bool RemoveById(const std::string& id);
  /// Removes the items of both lists older than this, and answers those of the pending list.
  std::vector<PendingItem> CleanupOld(double thresholdMinutes);
  /// Removes the first item of this id begun at `ticks`, if it is still there. False otherwise.
  bool RemoveAttempt(const std::string& id, int64_t ticks);
  /// The item of this id begun at `ticks`, or none.
  PendingItem* FindAttempt(const std::string& id, int64_t ticks);
  void Save() const;

  std::vector<PendingItem> list;
  /// Each of these takes its own transaction when the store lists it, so that no pending purchase
  /// of the same pack is taken for paid with it.
  std::vector<PendingItem> granted;
};

}  // namespace BriskoSDK
