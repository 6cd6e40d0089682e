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

/// Ranks the payments an item may have made: the lowest first.
using PaymentRank = hx::Callback<double(const PendingItem&, const platform::StoreTransaction&)>;

/// The payments beyond its window that an item paired may be moved on to, where that frees its
/// payment for another item: those within `window` seconds of it that `paysFor` allows, the
/// lowest by `rank` first.
struct PaymentsBeyond {
  double window;
  PaysFor paysFor;
  PaymentRank rank;
};

/// Purchases of one kind that a match pairs with payments, each with a payment dated less than
/// `window` seconds from it, or `window` itself when `isEdgeIncluded`. Each prefers the closest,
/// or the lowest by `rank` when one is given.
struct PaymentClaim {
  std::vector<PendingItem>* items;
  double window;
  bool isEdgeIncluded;
  const PaymentRank* rank = nullptr;
  const PaymentsBeyond* beyond = nullptr;
};

/// Pairs as many items with transactions as can be, each transaction with one item. The claims go
/// in order, and within a claim its items the oldest first (the newer on a tie). An item never
/// takes the payment of one before it, but may move that one on to another payment it may have
/// made, or one beyond its window that its claim allows, so that both are paired; an item not
/// moved keeps its closest payment that allows this.
/// Paired items leave their claims and their transactions leave `transactions`; the pairs are
/// answered per claim, in the order its items picked.
std::vector<std::vector<PaidItem>> PairMost(std::span<const PaymentClaim> claims,
                                            std::vector<platform::StoreTransaction>& transactions,
                                            const PaysFor& paysFor);

/// Pairs the items, the oldest first, each with its closest transaction less than `window` seconds
/// away. Paired items leave `items` and their transactions leave `transactions`; answers the
/// pairs.
std::vector<PaidItem> PairOldestFirst(std::vector<PendingItem>& items,
                                      std::vector<platform::StoreTransaction>& transactions,
                                      double window, const PaysFor& paysFor);

}  // namespace BriskoSDK
