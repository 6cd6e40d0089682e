/*
 * Keeps the purchases begun but not confirmed as one JSON list in the stored settings. Initialize
 * loads the list, and the methods that add or remove items save all of it again before they
 * return. One id may be listed several times, so an attempt is told apart by its id and start time
 * together. A caller that edits an item through FindAttempt has to call Save itself. Times are
 * range-checked on reading, so later date arithmetic on them cannot overflow.
 */
#include "sdk/purchases/iap_pending_data.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/clock.h"
#include "engine/storage/stored.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/purchases/purchase_ledger.h"

namespace BriskoSDK {

using namespace hx;

namespace {

/// Ticks from year 1 to 1601, where file times begin.
constexpr int64_t kFileTimeEpochTicks = 504'911'232'000'000'000;

void LogError(const std::string& message) { BriskoMeta::LogError("[IAPPendingData] " + message); }

/// A stored file time, which must fall within the years of a `DateTime`: only the disk's damage
/// makes one that does not, and its arithmetic would overflow.
int64_t ReadFileTime(const char* name, int64_t ticks) {
  // Adding the epoch back must land between 0 and the greatest DateTime. The upper bound is
  // reached by subtraction, so the check itself cannot overflow.
  if (ticks < -kFileTimeEpochTicks || ticks > DateTime::Max().ticks - kFileTimeEpochTicks) {
    throw JsonError(fmt::format("an item's {} {} is out of range", name, ticks));
  }
  return ticks;
}

}  // namespace

// Only the id and the start time are required. An optional field that is absent or of another type
// takes its default, but an integer out of range throws.
PendingItem ReadPendingItem(const Json& entry) {
  if (!entry.IsObject()) throw JsonError("an item is not an object");
  const Json* id = entry.Find("id");
  const Json* ticks = entry.Find("ticks");
  if (!id || !id->IsText() || !ticks || !ticks->IsInteger()) {
    throw JsonError("an item lacks its id or ticks");
  }
  const Json* fromPending = entry.Find("isFromPending");
  const auto fileTime = [&entry](const char* name) -> int64_t {
    const Json* value = entry.Find(name);
    return value && value->IsInteger() ? ReadFileTime(name, value->AsInteger()) : 0;
  };
  // Zero passes, as it stands for a place that is not known; negative places and those from 2^62
  // up are refused.
  const auto placeOf = [&entry](const char* name) -> int64_t {
    const Json* order = entry.Find(name);
    const int64_t place = order && order->IsInteger() ? order->AsInteger() : 0;
    if (place < 0 || place >= kMaxLedgerOrder) {
      throw JsonError(fmt::format("an item's {} {} is out of range", name, place));
    }
    return place;
  };
  const Json* transaction = entry.Find("transactionId");
  return {id->AsText(),
          fileTime("ticks"),
          fromPending && fromPending->IsBool() && fromPending->AsBool(),
          fileTime("answeredTicks"),
          placeOf("order"),
          placeOf("answeredOrder"),
          transaction && transaction->IsText() ? transaction->AsText() : std::string()};
}

// Zero times and places and an empty transaction are left out. ReadPendingItem fills in the same
// defaults, so an item reads back equal to the one written.
Json WritePendingItem(const PendingItem& item) {
  JsonObject entry{{"id", item.id}, {"ticks", item.ticks}, {"isFromPending", item.isFromPending}};
  if (item.answeredTicks != 0) entry.Set("answeredTicks", item.answeredTicks);
  if (item.order != 0) entry.Set("order", item.order);
  if (item.answeredOrder != 0) entry.Set("answeredOrder", item.answeredOrder);
  if (!item.transactionId.empty()) entry.Set("transactionId", item.transactionId);
  return entry;
}

namespace {

/// Reads a stored list, each entry with `read`. An unreadable one is logged and deleted.
template <class Read>
auto ReadList(const char* key, const Read& read) -> std::vector<decltype(read(Json()))> {
  const std::string text = Stored::GetString(key);
  if (text.empty()) return {};
  try {
    const Json stored = Json::Parse(text);
    if (!stored.IsArray()) throw JsonError("the stored value is not a list");
    std::vector<decltype(read(Json()))> items;
    // One damaged entry throws out of the loop, so the list is taken whole or not at all.
    for (const Json& entry : stored.AsArray()) items.push_back(read(entry));
    return items;
  } catch (const JsonError& error) {
    LogError(std::string("Failed to deserialize pending IAP data, resetting: ") + error.what());
    Stored::Delete(key);
    Stored::FlushNow();
    return {};
  }
}

}  // namespace

DateTime PendingItem::Time() const {
  return DateTime{ticks + kFileTimeEpochTicks, DateTime::Zone::Utc};
}

void PendingItem::SetTime(DateTime utc) { ticks = utc.ToUtc().ticks - kFileTimeEpochTicks; }

// Started at 100 s and answered at 160 s, a payment at 130 s gives 0, one at 170 s gives 10 and
// one at 95 s gives 5. Started at 100 s but answered at 40 s, a payment at 45 s gives 5, not 55.
double PendingItem::SecondsFrom(DateTime paid) const {
  const double fromStart = (paid.ToUtc() - Time()).TotalSeconds();
  const bool isAnsweredBeforeStart = answeredTicks != 0 && answeredTicks < ticks;
  if (answeredTicks == 0 || (fromStart < 0 && !isAnsweredBeforeStart)) return std::abs(fromStart);
  const DateTime answered{answeredTicks + kFileTimeEpochTicks, DateTime::Zone::Utc};
  const double fromAnswer = (paid.ToUtc() - answered).TotalSeconds();
  // Answered before its start by the phone's clock, which went back in between, the start's
  // date is not to be trusted: every payment is measured from the answer, so that another
  // purchase's payment dated near that start, before or after it, stays that one's.
  if (isAnsweredBeforeStart) return std::abs(fromAnswer);
  // However long the store's sheet stayed open, a payment before the answer is this purchase's.
  return std::max(0.0, fromAnswer);
}

void IAPPendingData::Initialize() { list = ReadList(PREF_KEY, ReadPendingItem); }

std::vector<GrantedRecord> IAPPendingData::ReadGrantedList() {
  return ReadList(GRANTED_KEY, [](const Json& entry) {
    // This lookup comes before ReadPendingItem has checked the entry, so it needs its own object
    // test.
    const Json* lender = entry.IsObject() ? entry.Find("lenderTicks") : nullptr;
    return GrantedRecord{
        ReadPendingItem(entry),
        lender && lender->IsInteger() ? ReadFileTime("lenderTicks", lender->AsInteger()) : 0};
  });
}

// The answer is a copy; to change the listed item, look it up again by its id and ticks.
std::optional<PendingItem> IAPPendingData::AddPending(const std::string& id, bool isFromPending,
                                                      int64_t order) {
  if (id.empty()) return std::nullopt;
  PendingItem item{id, 0, isFromPending, 0, order};
  item.SetTime(WallClock::UtcNow());
  list.push_back(item);
  Save();
  return item;
}

bool IAPPendingData::RemoveById(const std::string& id) {
  const auto found = std::ranges::find(list, id, &PendingItem::id);
  if (found == list.end()) return false;
  list.erase(found);
  Save();
  return true;
}

// The pointer reaches into the list's own storage, so do not keep it across an addition or
// removal.
PendingItem* IAPPendingData::FindAttempt(const std::string& id, int64_t ticks) {
  const auto found = std::ranges::find_if(
      list, [&](const PendingItem& item) { return item.id == id && item.ticks == ticks; });
  return found == list.end() ? nullptr : &*found;
}

bool IAPPendingData::RemoveAttempt(const std::string& id, int64_t ticks) {
  const PendingItem* found = FindAttempt(id, ticks);
  if (!found) return false;
  list.erase(list.begin() + (found - list.data()));
  Save();
  return true;
}

// The clock is read once so that both passes below judge ages alike. isSpared is asked again in
// the second pass and must answer the same, or an item could be removed without being returned.
// With a threshold of 10, an item exactly 10 minutes old stays.
std::vector<PendingItem> IAPPendingData::CleanupOld(
    double thresholdMinutes, const Callback<bool(const PendingItem&)>& isSpared) {
  const DateTime now = WallClock::UtcNow();
  const auto isOld = [&](const PendingItem& item) {
    return (now - item.Time()).TotalMinutes() > thresholdMinutes && !(isSpared && isSpared(item));
  };
  std::vector<PendingItem> expired;
  std::ranges::copy_if(list, std::back_inserter(expired), isOld);
  if (std::erase_if(list, isOld) > 0) Save();
  return expired;
}

void IAPPendingData::Save(const PurchaseLedger* ledger) const {
  JsonArray entries;
  for (const PendingItem& item : list) entries.push_back(WritePendingItem(item));
  Stored::SetString(PREF_KEY, Json(std::move(entries)).Dump());
  // The ledger is written before the one flush, so that it and the list go out together.
  if (ledger) ledger->Write();
  Stored::FlushNow();
}

}  // namespace BriskoSDK
