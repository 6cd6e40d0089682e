/*
 * Remembers which store transactions were already looked at, in memory and as one comma-joined
 * stored string. Initialize has to come before any change, because a save writes the whole list in
 * memory over the stored one. Finding new transactions keeps nothing: they are found again until
 * their ids are kept.
 */
#include "sdk/purchases/transactions_list.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/text.h"
#include "engine/storage/stored.h"

namespace BriskoSDK {

using namespace hx;

void TransactionsList::Initialize() {
  _items.clear();
  for (const std::string& id : Split(Stored::GetString(kPrefKey), ',')) {
    // Empty pieces are dropped, so the stored text cannot bring a blank id into the list.
    if (!id.empty()) _items.push_back(id);
  }
}

bool TransactionsList::Contains(const std::string& transactionId) const {
  return std::ranges::find(_items, transactionId) != _items.end();
}

TransactionsList::Ids TransactionsList::IdsOf(const platform::CustomerInfo& info) {
  Ids ids;
  for (const platform::StoreTransaction& entry : info.nonSubscriptionTransactions)
    ids.insert(entry.transactionId);
  return ids;
}

std::vector<std::string> TransactionsList::Unlisted(const platform::CustomerInfo& info) const {
  const Ids listed = IdsOf(info);
  std::vector<std::string> unlisted;
  for (const std::string& id : _items) {
    if (!listed.contains(id)) unlisted.push_back(id);
  }
  return unlisted;
}

std::vector<platform::StoreTransaction> TransactionsList::FindNewTransactions(
    const platform::CustomerInfo& info) const {
  std::vector<platform::StoreTransaction> found;
  const Ids kept = IdsOf(_items);
  Ids isFound;
  for (const platform::StoreTransaction& transaction : info.nonSubscriptionTransactions) {
    // The insertion succeeds only at an id's first sighting: with A kept and A, B, B listed, B is
    // returned once.
    if (!kept.contains(transaction.transactionId) &&
        isFound.insert(transaction.transactionId).second)
      found.push_back(transaction);
  }
  return found;
}

void TransactionsList::Keep(const std::string& transactionId) {
  // A known id returns early, which avoids both a duplicate and a needless save.
  if (Contains(transactionId)) return;
  _items.push_back(transactionId);
  Save();
}

void TransactionsList::SaveTransactions(const platform::CustomerInfo& info) {
  SaveTransactionsExcept(info, [](const platform::StoreTransaction&) { return false; });
}

void TransactionsList::Save() const {
  // Initialize splits at the same comma, so an id must not contain one.
  Stored::SetString(kPrefKey, fmt::format("{}", fmt::join(_items, ",")));
  Stored::FlushNow();
}

}  // namespace BriskoSDK
