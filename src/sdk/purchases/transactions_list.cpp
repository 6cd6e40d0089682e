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

std::vector<std::string> TransactionsList::Unlisted(const platform::CustomerInfo& info) const {
  std::vector<std::string> unlisted;
  for (const std::string& id : _items) {
    const bool listed =
        std::ranges::any_of(info.nonSubscriptionTransactions,
                            [&id](const auto& entry) { return entry.transactionId == id; });
    if (!listed) unlisted.push_back(id);
  }
  if (unlisted.size() > kKeptUnlisted) {
    unlisted.erase(unlisted.begin(), unlisted.end() - static_cast<std::ptrdiff_t>(kKeptUnlisted));
  }
  return unlisted;
}

void TransactionsList::CleanUpTransactions(const platform::CustomerInfo& info) {
  std::vector<std::string> kept = Unlisted(info);
  for (const std::string& id : _items) {
    if (std::ranges::find(kept, id) == kept.end() &&
        std::ranges::any_of(info.nonSubscriptionTransactions,
                            [&id](const auto& entry) { return entry.transactionId == id; })) {
      kept.push_back(id);
    }
  }
  if (kept.size() == _items.size()) return;
  _items = std::move(kept);
  Save();
}

std::vector<platform::StoreTransaction> TransactionsList::FindNewTransactions(
    const platform::CustomerInfo& info) const {
  std::vector<platform::StoreTransaction> found;
  for (const platform::StoreTransaction& transaction : info.nonSubscriptionTransactions) {
    const bool isListedBefore =
        std::ranges::any_of(found, [&transaction](const platform::StoreTransaction& earlier) {
          return earlier.transactionId == transaction.transactionId;
        });
    if (!Contains(transaction.transactionId) && !isListedBefore) found.push_back(transaction);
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
