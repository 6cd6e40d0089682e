#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/store_purchases.h"

namespace BriskoSDK {

/// The ids of the store transactions already looked at, kept in the stored settings.
class TransactionsList {
 public:
  static constexpr char kPrefKey[] = "transactions_log";

  /// Reads the stored ids.
  void Initialize();
  int Count() const { return static_cast<int>(_items.size()); }
  const std::vector<std::string>& Items() const { return _items; }
  bool Contains(const std::string& transactionId) const;

  /// The store's transactions whose ids are not kept, in the store's order, each once.
  std::vector<platform::StoreTransaction> FindNewTransactions(
      const platform::CustomerInfo& info) const;
  /// Keeps one more id, and stores the list.
  void Keep(const std::string& transactionId);
  /// Keeps all of the store's ids as well, and stores them.
  void SaveTransactions(const platform::CustomerInfo& info);
  /// Keeps all of the store's ids as well but the new ones that `skip` refuses.
  template <class Skip>
  void SaveTransactionsExcept(const platform::CustomerInfo& info, Skip skip) {
    std::vector<std::string> seen = Unlisted(info);
    seen.reserve(seen.size() + info.nonSubscriptionTransactions.size());  // for the views below
    const Ids kept = IdsOf(_items);
    Ids taken = IdsOf(seen);
    for (const platform::StoreTransaction& transaction : info.nonSubscriptionTransactions) {
      // A list may name a transaction twice; it is kept once.
      if (taken.contains(transaction.transactionId)) continue;
      // One seen already stays seen: it paid for a purchase before, and only a new one may still
      // be the running purchase's. Let go, it would pay for an unpaid repeat of its pack.
      if (kept.contains(transaction.transactionId) || !skip(transaction)) {
        seen.push_back(transaction.transactionId);
        taken.insert(transaction.transactionId);
      }
    }
    _items = std::move(seen);
    Save();
  }
  void Save() const;

 private:
  /// Lists grow to hundreds of ids, so membership is looked up rather than searched for. The views
  /// point into the strings they are made from, which must outlive them.
  using Ids = std::unordered_set<std::string_view>;
  static Ids IdsOf(const std::vector<std::string>& ids) { return {ids.begin(), ids.end()}; }
  static Ids IdsOf(const platform::CustomerInfo& info);

  /// The kept ids that `info` does not list, in their order. Every one is kept, however many: a
  /// store answers from its cache at times, or names only its newest, and such a list may lack a
  /// transaction that paid for a purchase long ago. Forgotten, it would be new again in the next
  /// full list, and pay for an unpaid purchase of its pack once the ledger has let go of it.
  std::vector<std::string> Unlisted(const platform::CustomerInfo& info) const;

  std::vector<std::string> _items;
};

}  // namespace BriskoSDK
