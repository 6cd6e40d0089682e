#include "sdk/purchases/iap_pending_data.h"

#include <algorithm>
#include <cmath>

#include "base/clock.h"
#include "engine/storage/stored.h"
#include "sdk/core/brisko_meta.h"

namespace BriskoSDK {

using namespace hx;

namespace {

/// Ticks from year 1 to 1601, where file times begin.
constexpr int64_t kFileTimeEpochTicks = 504'911'232'000'000'000;

void LogError(const std::string& message) { BriskoMeta::LogError("[IAPPendingData] " + message); }

PendingItem ReadItem(const Json& entry) {
  if (!entry.IsObject()) throw JsonError("an item is not an object");
  const Json* id = entry.Find("id");
  const Json* ticks = entry.Find("ticks");
  if (!id || !id->IsText() || !ticks || !ticks->IsInteger()) {
    throw JsonError("an item lacks its id or ticks");
  }
  const Json* fromPending = entry.Find("isFromPending");
  return {id->AsText(), ticks->AsInteger(),
          fromPending && fromPending->IsBool() && fromPending->AsBool()};
}

}  // namespace

DateTime PendingItem::Time() const {
  return DateTime{ticks + kFileTimeEpochTicks, DateTime::Zone::Utc};
}

void PendingItem::SetTime(DateTime utc) { ticks = utc.ToUtc().ticks - kFileTimeEpochTicks; }

std::vector<PaidItem> MatchTransactions(std::vector<PendingItem>& items,
                                        std::vector<platform::StoreTransaction>& transactions,
                                        double matchWindow, double grantWindow, bool handleStarted,
                                        const PaysFor& paysFor) {
  std::vector<PaidItem> granted;
  for (size_t index = items.size(); index-- > 0;) {
    const PendingItem item = items[index];
    const auto distance = [&item](const platform::StoreTransaction& transaction) {
      return std::abs((item.Time() - transaction.purchaseDate.ToUtc()).TotalSeconds());
    };
    auto nearest = transactions.end();
    for (auto candidate = transactions.begin(); candidate != transactions.end(); ++candidate) {
      if (!paysFor(item, *candidate)) continue;
      if (nearest == transactions.end() || distance(*candidate) < distance(*nearest)) {
        nearest = candidate;
      }
    }
    if (nearest == transactions.end()) continue;
    const double seconds = distance(*nearest);
    if (!(seconds < matchWindow)) continue;
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
    // A match between the two windows is consumed without a grant.
    if (seconds <= grantWindow && (handleStarted || item.isFromPending)) {
      granted.push_back({item, *nearest});
    }
    transactions.erase(nearest);
  }
  return granted;
}

void IAPPendingData::Initialize() {
  list.clear();
  const std::string text = Stored::GetString(PREF_KEY);
  if (text.empty()) return;
  try {
    const Json stored = Json::Parse(text);
    if (!stored.IsArray()) throw JsonError("the stored value is not a list");
    for (const Json& entry : stored.AsArray()) list.push_back(ReadItem(entry));
  } catch (const JsonError& error) {
    LogError(std::string("Failed to deserialize pending IAP data, resetting: ") + error.what());
    list.clear();
    Stored::Delete(PREF_KEY);
    Stored::FlushNow();
  }
}

void IAPPendingData::AddPending(const std::string& id, bool isFromPending) {
  if (id.empty()) return;
  std::erase_if(list, [&id](const PendingItem& item) { return item.id == id; });
  PendingItem item{id, 0, isFromPending};
  item.SetTime(WallClock::UtcNow());
  list.push_back(item);
  Save();
}

bool IAPPendingData::RemoveById(const std::string& id) {
  const auto found = std::ranges::find(list, id, &PendingItem::id);
  if (found == list.end()) return false;
  list.erase(found);
  Save();
  return true;
}

bool IAPPendingData::RemoveItem(const PendingItem& item) {
  const auto found = std::ranges::find(list, item);
  if (found == list.end()) return false;
  list.erase(found);
  Save();
  return true;
}

void IAPPendingData::CleanupOld(double thresholdMinutes) {
  const DateTime now = WallClock::UtcNow();
  const size_t before = list.size();
  std::erase_if(list, [&](const PendingItem& item) {
    return (now - item.Time()).TotalMinutes() > thresholdMinutes;
  });
  if (list.size() != before) Save();
}

void IAPPendingData::Save() const {
  JsonArray items;
  for (const PendingItem& item : list) {
    items.push_back(
        JsonObject{{"id", item.id}, {"ticks", item.ticks}, {"isFromPending", item.isFromPending}});
  }
  Stored::SetString(PREF_KEY, Json(std::move(items)).Dump());
  Stored::FlushNow();
}

}  // namespace BriskoSDK
