#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/callback.h"
#include "base/date_time.h"
#include "base/json.h"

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
  /// payment was made between the two times. Before `ticks` when the phone's clock went back in
  /// between (earlier builds stored `ticks` then): the payment was then made near the answer.
  int64_t answeredTicks = 0;
  /// Its place in the ledger's order, taken when it was recorded and again when the store was
  /// asked for it: only a payment seen later can be its. 0 for one recorded before the ledger.
  int64_t order = 0;
  /// For a purchase answered paid, its place in the order when the answer came: the payments
  /// seen before it were listed while it was on the store's sheet. 0 when not known.
  int64_t answeredOrder = 0;
  /// For a purchase answered paid, the transaction the answer named as its own; empty when the
  /// store did not say.
  std::string transactionId;

  hx::DateTime Time() const;
  void SetTime(hx::DateTime utc);
  /// Seconds between the purchase and a payment made at `paid`.
  double SecondsFrom(hx::DateTime paid) const;
  bool operator==(const PendingItem&) const = default;
};

/// Places in the ledger's order stay below this; a stored one beyond it is the disk's damage.
inline constexpr int64_t kMaxLedgerOrder = int64_t{1} << 62;

/// A record of the list of purchases granted on the store's answer that earlier builds kept.
struct GrantedRecord {
  PendingItem item;
  /// The time of the purchase whose match grant its answer was taken to hold, which waits for a
  /// payment again; 0 for none.
  int64_t lenderTicks = 0;
};

/// Reads a stored item; throws `hx::JsonError` for one that is damaged.
PendingItem ReadPendingItem(const hx::Json& entry);
hx::Json WritePendingItem(const PendingItem& item);

struct PurchaseLedger;

/// The purchases started and not confirmed, kept in the stored settings.
class IAPPendingData {
 public:
  static constexpr char PREF_KEY[] = "pending_iap_data";
  /// Where earlier builds kept the purchases granted on the store's answer: read into the ledger
  /// once, then deleted.
  static constexpr char GRANTED_KEY[] = "granted_iap_data";

  /// Reads the stored list. An unreadable one is logged and deleted.
  void Initialize();
  /// Reads the earlier builds' list of purchases granted on the store's answer, if there is one.
  /// An unreadable one is logged and deleted.
  static std::vector<GrantedRecord> ReadGrantedList();
  int Count() const { return static_cast<int>(list.size()); }
  /// Appends an item, at `order` in the ledger's order, and answers it; an empty id is ignored.
  /// Earlier items of the same id stay, as each of them may still be paid.
  std::optional<PendingItem> AddPending(const std::string& id, bool isFromPending,
                                        int64_t order = 0);
  /// Removes the first item of this id.
  bool RemoveById(const std::string& id);
  /// Removes the items older than this but those `isSpared` names, and answers them.
  std::vector<PendingItem> CleanupOld(double thresholdMinutes,
                                      const hx::Callback<bool(const PendingItem&)>& isSpared = {});
  /// Removes the first item of this id begun at `ticks`, if it is still there. False otherwise.
  bool RemoveAttempt(const std::string& id, int64_t ticks);
  /// The item of this id begun at `ticks`, or none.
  PendingItem* FindAttempt(const std::string& id, int64_t ticks);
  /// Stores the list, and the ledger with it when given, in one commit.
  void Save(const PurchaseLedger* ledger = nullptr) const;

  std::vector<PendingItem> list;
};

}  // namespace BriskoSDK
