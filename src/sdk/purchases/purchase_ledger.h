#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/store_purchases.h"
#include "sdk/purchases/iap_pending_data.h"
#include "sdk/purchases/payment_matching.h"

namespace BriskoSDK {

/// What a purchase that no longer waits in the pending list is known for.
enum class Standing {
  /// The store answered it paid, and it was granted.
  Answered,
  /// Granted on a listed payment close to it, before any answer said paid.
  Matched,
  /// Its closest payment was too far off for a grant, and was consumed without one.
  UsedUp,
};

/// A purchase of the last hour that left the pending list, kept so that each new list or answer
/// pairs the whole hour's purchases with the whole hour's payments again.
struct SettledPurchase {
  PendingItem item;
  Standing standing = Standing::Answered;
  /// The store refused it after it was granted or used up: should its grant go to another
  /// purchase, it does not wait again.
  bool isRefused = false;
  bool operator==(const SettledPurchase&) const = default;
};

/// A payment the store listed, with the place in the ledger's order at which it was first seen:
/// no purchase recorded after that can have made it.
struct ListedPayment {
  platform::StoreTransaction paid;
  int64_t order = 0;
  bool operator==(const ListedPayment& other) const;
};

/// The purchases and payments of the last hour, in the stored settings under their own key.
struct PurchaseLedger {
  static constexpr char kPrefKey[] = "iap_ledger";

  std::vector<SettledPurchase> settled;
  std::vector<ListedPayment> payments;
  /// The next place in the order that purchases are recorded and payments seen in.
  int64_t nextOrder = 1;

  /// Reads the stored ledger: empty when it cannot be read, which is logged. With none stored,
  /// it is made of the earlier builds' list of purchases granted on the store's answer, some of
  /// which then join the `pending` ones.
  static PurchaseLedger Read(std::vector<PendingItem>& pending);
  /// Stores it, without committing.
  void Write() const;
  int64_t TakeOrder() { return nextOrder++; }
  bool operator==(const PurchaseLedger&) const = default;
};

/// A purchase by its pack and its start, which no two purchases share.
using PurchaseKey = std::pair<std::string, int64_t>;
inline PurchaseKey KeyOf(const PendingItem& item) { return {item.id, item.ticks}; }

/// How the ledger's purchases pair with its payments.
struct LedgerPairing {
  /// The purchases other than the answered ones paired within the grant window, in the order
  /// they picked: the pairing owes each a grant.
  std::vector<PendingItem> owed;
  /// Those paired only within the match window, which uses their payments up.
  std::set<PurchaseKey> usedUp;
  /// Every purchase paired, with its payment's transaction id.
  std::map<PurchaseKey, std::string> paymentOf;

  bool IsOwed(const PurchaseKey& key) const;
};

/// Pairs the ledger's purchases and the `waiting` ones with the ledger's payments, each purchase
/// only with a payment seen after its place in the order: first each answered purchase whose
/// answer named its payment, with that one alone; then the other answered purchases, within
/// `matchWindow` of the time between their start and answer; then as many of the others and the
/// waiting ones as can be within `grantWindow`, the oldest picking first, moving an answered one
/// on, where that frees the payment it held, to one seen after it was asked and before every
/// payment in its window, within a day, unless an answered one left without a payment may have
/// made one in its window; then, the oldest
/// first, the waiting, used-up and `ungrantable` ones left within `matchWindow`.
LedgerPairing PairLedger(const PurchaseLedger& ledger, std::vector<PendingItem> waiting,
                         std::vector<PendingItem> ungrantable, double grantWindow,
                         double matchWindow, const PaysFor& paysFor);

}  // namespace BriskoSDK
