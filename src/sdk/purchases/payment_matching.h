#pragma once

#include <span>
#include <vector>

#include "base/callback.h"
#include "platform/store_purchases.h"
#include "sdk/purchases/iap_pending_data.h"

namespace BriskoSDK {

/// Tells whether a store transaction pays for a pending item.
using PaysFor = hx::Callback<bool(const PendingItem&, const platform::StoreTransaction&)>;

/// A pending item and the store transaction that paid for it.
struct PaidItem {
  PendingItem item;
  platform::StoreTransaction paid;
};

/// Purchases of one kind that a match pairs with payments, each with a payment dated less than
/// `window` seconds from it, or `window` itself when `isEdgeIncluded`.
struct PaymentClaim {
  std::vector<PendingItem>* items;
  double window;
  bool isEdgeIncluded;
};

/// Pairs as many items with transactions as can be, each transaction with one item. The claims
/// go in order, and each claim's items the oldest first (the newer on a tie): an item never takes
/// the payment of one before it, but may move it on to another payment that item may have made, so
/// that both are paired. Each item goes to its closest payment that allows this. Paired items
/// leave their claims and their transactions leave `transactions`; the pairs are answered per
/// claim, the oldest item first.
std::vector<std::vector<PaidItem>> PairMost(std::span<const PaymentClaim> claims,
                                            std::vector<platform::StoreTransaction>& transactions,
                                            const PaysFor& paysFor);

/// Pairs the items, the oldest first, each with its closest transaction less than `window` seconds
/// away. Paired items leave `items` and their transactions leave `transactions`; answers the
/// pairs.
std::vector<PaidItem> PairOldestFirst(std::vector<PendingItem>& items,
                                      std::vector<platform::StoreTransaction>& transactions,
                                      double window, const PaysFor& paysFor);

/// Matches transactions to items: as many of them granted as can be (a transaction within
/// `grantWindow` of an item that `handleStarted` or its deferral lets be granted), then the rest
/// within `matchWindow` used up without a grant, oldest items first. Matched items leave `items`
/// and their transactions leave `transactions`; answers the granted pairs.
std::vector<PaidItem> MatchTransactions(std::vector<PendingItem>& items,
                                        std::vector<platform::StoreTransaction>& transactions,
                                        double matchWindow, double grantWindow, bool handleStarted,
                                        const PaysFor& paysFor);

}  // namespace BriskoSDK
