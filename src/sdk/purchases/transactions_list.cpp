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
    if (!id.empty()) _items.push_back(id);
  }
}

bool TransactionsList::Contains(const std::string& transactionId) const {
  return std::ranges::find(_items, transactionId) != _items.end();
}

void TransactionsList::CleanUpTransactions(const platform::CustomerInfo& info) {
  const auto& listed = info.nonSubscriptionTransactions;
  if (listed.size() >= _items.size()) return;
  const size_t before = _items.size();
  std::erase_if(_items, [&listed](const std::string& id) {
    return std::ranges::none_of(listed,
                                [&id](const auto& entry) { return entry.transactionId == id; });
  });
  if (_items.size() != before) Save();
}

std::vector<platform::StoreTransaction> TransactionsList::FindNewTransactions(
    const platform::CustomerInfo& info) const {
  std::vector<platform::StoreTransaction> found;
  for (const platform::StoreTransaction& transaction : info.nonSubscriptionTransactions) {
    if (!Contains(transaction.transactionId)) found.push_back(transaction);
  }
  return found;
}

void TransactionsList::SaveTransactions(const platform::CustomerInfo& info) {
  SaveTransactionsExcept(info, [](const platform::StoreTransaction&) { return false; });
}

void TransactionsList::Save() const {
  Stored::SetString(kPrefKey, fmt::format("{}", fmt::join(_items, ",")));
  Stored::FlushNow();
}

}  // namespace BriskoSDK
