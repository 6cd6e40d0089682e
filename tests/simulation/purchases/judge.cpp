#include "simulation/purchases/judge.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include <fmt/format.h>
#include <sqlite3.h>

#include "base/json.h"
#include "base/temp_folder.h"
#include "base/text.h"
#include "engine/storage/stored.h"

namespace purchases_sim {

using namespace hx;
namespace fs = std::filesystem;

namespace {

// The stored formats as promised: keys, and file times counted from 1601.
constexpr char kSeenKey[] = "transactions_log";
constexpr char kPendingKey[] = "pending_iap_data";
constexpr char kLedgerKey[] = "iap_ledger";
constexpr int64_t kFileTimeEpochTicks = 504'911'232'000'000'000;

DateTime FromFileTime(int64_t ticks) { return {ticks + kFileTimeEpochTicks, DateTime::Zone::Utc}; }

double SecondsApart(DateTime a, DateTime b) { return std::abs((a - b).TotalSeconds()); }

/// The text stored under `key` in the settings file of `folder` as it is on the disk now: read
/// from a copy of the file and its journal, as the next launch would read them after a kill.
std::string ReadFromDisk(const std::string& folder, const char* key) {
  const TempFolder copy;
  const std::string file = copy.Path() + "/settings.db";
  for (const std::string suffix : {"", "-wal"}) {
    const fs::path from = folder + "/settings.db" + suffix;
    if (fs::exists(from)) fs::copy_file(from, file + suffix);
  }
  sqlite3* database = nullptr;
  std::string value;
  if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_exec(database, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, "SELECT value FROM settings WHERE key = ?", -1, &statement,
                           nullptr) == SQLITE_OK) {
      sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
      if (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        if (text) value = text;
      }
      sqlite3_finalize(statement);
    }
  }
  sqlite3_close(database);
  return value;
}

/// The stored purchases of a pending list, by id and time.
std::vector<std::pair<std::string, DateTime>> PurchasesIn(const std::string& text) {
  std::vector<std::pair<std::string, DateTime>> purchases;
  const std::optional<Json> stored = Json::TryParse(text);
  if (!stored || !stored->IsArray()) return purchases;
  for (const Json& entry : stored->AsArray()) {
    const Json* id = entry.IsObject() ? entry.Find("id") : nullptr;
    const Json* ticks = entry.IsObject() ? entry.Find("ticks") : nullptr;
    if (id && id->IsText() && ticks && ticks->IsInteger()) {
      purchases.emplace_back(id->AsText(), FromFileTime(ticks->AsInteger()));
    }
  }
  return purchases;
}

std::vector<std::string> IdsIn(const std::string& text) {
  std::vector<std::string> ids;
  for (const std::string& id : Split(text, ',')) {
    if (!id.empty()) ids.push_back(id);
  }
  return ids;
}

/// The most pairs of `left` with `right` where `edges[l]` lists the right ones `l` may pair with,
/// the left ones given first kept paired: each is paired in turn, moving earlier pairs where that
/// frees a right one.
size_t MostPairs(const std::vector<std::vector<size_t>>& edges, size_t rightCount) {
  std::vector<std::optional<size_t>> pairedWith(rightCount);
  const std::function<bool(size_t, std::vector<bool>&)> pair = [&](size_t left,
                                                                   std::vector<bool>& tried) {
    for (const size_t right : edges[left]) {
      if (tried[right]) continue;
      tried[right] = true;
      if (!pairedWith[right] || pair(*pairedWith[right], tried)) {
        pairedWith[right] = left;
        return true;
      }
    }
    return false;
  };
  size_t pairs = 0;
  for (size_t left = 0; left < edges.size(); ++left) {
    std::vector<bool> tried(rightCount);
    if (pair(left, tried)) ++pairs;
  }
  return pairs;
}

}  // namespace

bool Judge::Claimant::MayHaveClaimed(const StoreServer::Payment& payment) const {
  return !settledAfterLists || payment.firstListedBy == 0 ||
         payment.firstListedBy <= *settledAfterLists;
}

double Judge::Claimant::SecondsFrom(DateTime paid) const {
  double seconds = SecondsApart(start, paid);
  for (const DateTime dated : alsoDated) seconds = std::min(seconds, SecondsApart(dated, paid));
  return seconds;
}

const PackIds* Judge::PackOf(const std::string& id) const {
  const auto found = std::ranges::find_if(
      _packs, [&id](const PackIds& pack) { return id == pack.packageId || id == pack.productId; });
  return found == _packs.end() ? nullptr : &*found;
}

void Judge::CheckAsked(const std::string& folder, const std::string& productId, DateTime phoneNow,
                       const std::vector<double>& jumpsSince) const {
  const PackIds* pack = PackOf(productId);
  const auto purchases = PurchasesIn(ReadFromDisk(folder, kPendingKey));
  // The payment's window opens when the store is asked, so the record must be dated then, however
  // long the tap waited: a pause meanwhile dates it anew. A jump of the phone's clock since moves
  // the record's date that far from the clock's.
  std::vector<double> offsets = {0};
  offsets.insert(offsets.end(), jumpsSince.begin(), jumpsSince.end());
  const bool isRecorded = std::ranges::any_of(purchases, [&](const auto& purchase) {
    return PackOf(purchase.first) == pack && std::ranges::any_of(offsets, [&](double jumped) {
             return SecondsApart(phoneNow - hx::TimeSpan::FromSeconds(jumped), purchase.second) <=
                    kRecordSlackSeconds;
           });
  });
  if (!isRecorded) {
    throw std::runtime_error(
        fmt::format("the store was asked for {} with no record of it on the disk", productId));
  }
}

void Judge::CheckDiskAtLaunch(const StoreServer& server) {
  // What was marked seen and not saved died with the last launch.
  _seen.clear();
  for (const std::string& id : IdsIn(Stored::GetString(kSeenKey))) _seen[id] = server.listsSent;
  std::vector<std::pair<std::string, DateTime>> records =
      PurchasesIn(Stored::GetString(kPendingKey));
  std::vector<std::pair<std::string, DateTime>> settledRecords;
  std::set<std::string> inLedger;
  if (const std::optional<Json> ledger = Json::TryParse(Stored::GetString(kLedgerKey));
      ledger && ledger->IsObject()) {
    if (const Json* settled = ledger->Find("settled"); settled && settled->IsArray()) {
      for (const Json& entry : settled->AsArray()) {
        const Json* item = entry.IsObject() ? entry.Find("item") : nullptr;
        if (!item) continue;
        for (const auto& purchase : PurchasesIn(Json(JsonArray{*item}).Dump())) {
          settledRecords.push_back(purchase);
        }
      }
    }
    if (const Json* payments = ledger->Find("payments"); payments && payments->IsArray()) {
      for (const Json& entry : payments->AsArray()) {
        const Json* id = entry.IsObject() ? entry.Find("transactionId") : nullptr;
        if (id && id->IsText()) inLedger.insert(id->AsText());
      }
    }
  }
  for (size_t index = 0; index < server.transactions.size(); ++index) {
    const platform::StoreTransaction& paid = server.transactions[index];
    const StoreServer::Payment& payment = server.payments[index];
    if (payment.isForeign || payment.isFromEarlierBuild || !_seen.contains(paid.transactionId) ||
        inLedger.contains(paid.transactionId) ||
        SecondsApart(paid.purchaseDate, payment.purchaseStart) >= kMatchWindowSeconds) {
      continue;
    }
    const auto isItsRecord = [&](const auto& record) {
      return PackOf(record.first) == PackOf(paid.productId) &&
             SecondsApart(record.second, payment.purchaseStart) <= kRecordSlackSeconds;
    };
    // A settled purchase may hold another payment of its pack in place of its own, which then
    // left the ledger with the purchase that took it: two purchases a moment apart may each take
    // the other's. But it must hold one: near its start or, answered paid, anywhere from its
    // start to its answer, which a jump of the phone's clock may put an hour apart. Two purchases
    // begun a moment apart, one in a launch killed at once and one in the next, share a record's
    // time: either's answer counts.
    const auto holdsOneInItsPlace = [&](const auto& record) {
      DateTime last = record.second;
      for (size_t other = 0; other < server.transactions.size(); ++other) {
        const StoreServer::Payment& its = server.payments[other];
        if (its.answerHeardAt &&
            PackOf(server.transactions[other].productId) == PackOf(paid.productId) &&
            SecondsApart(record.second, its.purchaseStart) <= kRecordSlackSeconds) {
          last = std::max(last, *its.answerHeardAt);
        }
      }
      return std::ranges::any_of(server.transactions, [&](const platform::StoreTransaction& other) {
        const double seconds = other.purchaseDate < record.second
                                   ? SecondsApart(other.purchaseDate, record.second)
                               : other.purchaseDate > last ? SecondsApart(other.purchaseDate, last)
                                                           : 0;
        return inLedger.contains(other.transactionId) &&
               PackOf(other.productId) == PackOf(paid.productId) &&
               seconds < kMatchWindowSeconds + kRecordSlackSeconds;
      });
    };
    for (const auto& record : settledRecords) {
      if (isItsRecord(record) && !holdsOneInItsPlace(record)) {
        throw std::runtime_error(fmt::format(
            "the disk marks {} seen, holds its settled purchase, and lacks it or any payment in "
            "its place in the ledger",
            paid.transactionId));
      }
    }
    if (std::ranges::any_of(records, isItsRecord)) {
      throw std::runtime_error(fmt::format(
          "the disk marks {} seen, holds its waiting purchase, and lacks it in the ledger",
          paid.transactionId));
    }
  }
}

void Judge::CheckAnswerSaved(const platform::StoreTransaction& named) const {
  const std::vector<std::string> seen = IdsIn(Stored::GetString(kSeenKey));
  if (std::ranges::find(seen, named.transactionId) == seen.end()) {
    throw std::runtime_error(fmt::format(
        "{}, named by a paid answer that a save has put on the disk, is not marked seen",
        named.transactionId));
  }
}

void Judge::CheckStep(const StoreServer& server, const std::map<std::string, int>& grants) {
  const std::vector<std::string> now = IdsIn(Stored::GetString(kSeenKey));
  const std::set<std::string> seenNow(now.begin(), now.end());
  // A seen id is let go only by a list that no longer names it, once that list has come.
  for (auto entry = _seen.begin(); entry != _seen.end();) {
    const auto& [id, listsWhenMarked] = *entry;
    if (seenNow.contains(id)) {
      ++entry;
      continue;
    }
    const auto paid =
        std::ranges::find(server.transactions, id, &platform::StoreTransaction::transactionId);
    const bool isLeftOutSince =
        paid == server.transactions.end() ||
        server.payments[static_cast<size_t>(paid - server.transactions.begin())].lastLeftOutBy >
            listsWhenMarked;
    if (!isLeftOutSince) {
      throw std::runtime_error(fmt::format("{}, seen, is no longer marked seen", id));
    }
    entry = _seen.erase(entry);
  }
  for (const std::string& id : now) _seen[id] = server.listsSent;
  for (const PackIds& pack : _packs) {
    const int paid = server.PaidOf(pack.productId);
    const auto granted = grants.find(pack.packageId);
    if (granted != grants.end() && granted->second > paid) {
      throw std::runtime_error(
          fmt::format("{}: {} granted for {} paid", pack.packageId, granted->second, paid));
    }
  }
}

void Judge::CheckEnd(const StoreServer& server, const std::map<std::string, int>& grants,
                     const std::vector<Tap>& taps) const {
  // The purchases begun, each with the time an answer settled it, if one did: asked, or begun and
  // never asked.
  std::vector<Claimant> claimants;
  for (const StoreServer::Ask& ask : server.asks) {
    claimants.push_back(
        {PackOf(ask.productId), ask.asked, ask.isCloseSaved ? ask.closedAfterLists : std::nullopt});
  }
  for (const Tap& tap : taps) {
    // An ask is the latest earlier tap's of its pack in its launch: a tap never asked keeps its
    // claim though a later tap of the pack asked soon after it, or one in the next launch, which a
    // jump of the phone's clock may show as a moment after it.
    const auto asked = std::ranges::find_if(server.asks, [&](const StoreServer::Ask& ask) {
      const double after = (ask.asked - tap.phoneStart).TotalSeconds();
      const bool isTappedLater = std::ranges::any_of(taps, [&](const Tap& other) {
        return other.launch == tap.launch && PackOf(other.packageId) == PackOf(tap.packageId) &&
               other.phoneStart > tap.phoneStart && other.phoneStart <= ask.asked;
      });
      return ask.launch == tap.launch && PackOf(ask.productId) == PackOf(tap.packageId) &&
             after >= 0 && after <= kLongestTapToAskSeconds && !isTappedLater;
    });
    if (asked == server.asks.end()) {
      std::vector<DateTime> alsoDated;
      for (const double jumped : tap.jumpsSince) {
        alsoDated.push_back(tap.phoneStart + hx::TimeSpan::FromSeconds(jumped));
      }
      claimants.push_back({PackOf(tap.packageId), tap.phoneStart, std::nullopt, alsoDated});
    }
  }
  for (const PackIds& pack : _packs) {
    // Each payment of the pack is owed a grant, may have one, or must have none; and the
    // purchases it may be paired with, owed ones first.
    int owed = 0;
    int mayBe = 0;
    std::string payments;
    std::vector<Claimant> purchases;
    for (const Claimant& claimant : claimants) {
      if (claimant.pack == &pack) purchases.push_back(claimant);
    }
    std::vector<std::vector<size_t>> owedPairs;
    std::vector<std::vector<size_t>> mayBePairs;
    for (size_t index = 0; index < server.transactions.size(); ++index) {
      const platform::StoreTransaction& paid = server.transactions[index];
      if (paid.productId != pack.productId) continue;
      const StoreServer::Payment& payment = server.payments[index];
      const double seconds = SecondsApart(paid.purchaseDate, payment.purchaseStart);
      const bool isListedYoung =
          payment.firstListed && (*payment.firstListed - payment.purchaseStart).TotalSeconds() <=
                                     kDroppedAfterMinutes * 60 - kRecordSlackSeconds;
      const bool isOwed =
          payment.isAnswered || (!payment.isForeign && isListedYoung &&
                                 seconds <= kGrantWindowSeconds - kRecordSlackSeconds);
      // Within the match window of a purchase of the pack that no answer had settled when it was
      // first listed, which may take it, and hand its own grant to one its payment is nearer; or
      // of its own, or answered paid, if only in memory.
      const bool isClaimable = std::ranges::any_of(claimants, [&](const Claimant& claimant) {
        return claimant.pack == &pack && claimant.MayHaveClaimed(payment) &&
               claimant.SecondsFrom(paid.purchaseDate) < kMatchWindowSeconds + kRecordSlackSeconds;
      });
      const bool isOwn =
          !payment.isForeign &&
          (payment.isAnswerHeard || seconds < kMatchWindowSeconds + kRecordSlackSeconds);
      if (isOwed || isClaimable || isOwn) {
        std::vector<size_t> with;
        bool isItsOwnThere = false;
        for (size_t claimant = 0; claimant < purchases.size(); ++claimant) {
          const Claimant& purchase = purchases[claimant];
          const bool isItsOwn = purchase.start == payment.purchaseStart;
          isItsOwnThere = isItsOwnThere || isItsOwn;
          if ((isItsOwn && !payment.isForeign) ||
              (purchase.MayHaveClaimed(payment) && purchase.SecondsFrom(paid.purchaseDate) <
                                                       kMatchWindowSeconds + kRecordSlackSeconds)) {
            with.push_back(claimant);
          }
        }
        // An earlier build's purchase is none of the asks.
        if (!isItsOwnThere && !payment.isForeign) {
          with.push_back(purchases.size());
          purchases.push_back({&pack, payment.purchaseStart, std::nullopt});
        }
        (isOwed ? owedPairs : mayBePairs).push_back(std::move(with));
        ++(isOwed ? owed : mayBe);
      }
      payments += fmt::format(" {} {:.1f} s from its purchase{}{}{};", paid.transactionId, seconds,
                              payment.isAnswered ? ", answered paid" : "",
                              payment.isForeign ? ", foreign" : "",
                              isListedYoung ? "" : ", first listed over an hour on");
    }
    const auto found = grants.find(pack.packageId);
    const int granted = found == grants.end() ? 0 : found->second;
    if (granted < owed || granted > owed + mayBe) {
      throw std::runtime_error(fmt::format("{}: {} granted, {} owed and {} more that may be:{}",
                                           pack.packageId, granted, owed, mayBe, payments));
    }
    // A purchase is granted once: a grant beyond the most payments that can each be paired with a
    // purchase of their own is a second grant of one of them.
    const size_t owedPaired = MostPairs(owedPairs, purchases.size());
    std::vector<std::vector<size_t>> all = owedPairs;
    all.insert(all.end(), mayBePairs.begin(), mayBePairs.end());
    const size_t paired = MostPairs(all, purchases.size());
    if (owedPaired < owedPairs.size() || static_cast<size_t>(granted) > paired) {
      throw std::runtime_error(fmt::format(
          "{}: {} granted, {} owed, and only {} payments can each be paired with a purchase of "
          "their own ({} of those owed):{}",
          pack.packageId, granted, owed, paired, owedPaired, payments));
    }
    _counts.owed += static_cast<uint64_t>(owed);
    _counts.excused += static_cast<uint64_t>(owed + mayBe - granted);
  }
}

}  // namespace purchases_sim
