#include "sdk/purchases/purchase_ledger.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/json.h"
#include "engine/storage/stored.h"
#include "sdk/core/brisko_meta.h"

namespace BriskoSDK {

using namespace hx;

namespace {

constexpr std::string_view kStandingNames[] = {"answered", "matched", "usedUp"};

Standing ReadStanding(const Json* value) {
  for (size_t standing = 0; standing < std::size(kStandingNames); ++standing) {
    if (value && value->IsText() && value->AsText() == kStandingNames[standing]) {
      return static_cast<Standing>(standing);
    }
  }
  throw JsonError("a purchase's standing is missing or unknown");
}

const Json& Member(const Json& object, std::string_view key) {
  const Json* value = object.IsObject() ? object.Find(key) : nullptr;
  if (!value) throw JsonError(fmt::format("an entry lacks its {}", key));
  return *value;
}

ListedPayment ReadPayment(const Json& entry) {
  const Json& id = Member(entry, "transactionId");
  const Json& product = Member(entry, "productId");
  const Json& date = Member(entry, "date");
  const Json& order = Member(entry, "order");
  if (!id.IsText() || !product.IsText() || !date.IsInteger() || !order.IsInteger()) {
    throw JsonError("a payment's entry has a value of the wrong kind");
  }
  // A date out of a `DateTime`'s years is only the disk's damage, and would overflow.
  if (date.AsInteger() < 0 || date.AsInteger() > DateTime::Max().ticks) {
    throw JsonError(fmt::format("a payment's date {} is out of range", date.AsInteger()));
  }
  if (order.AsInteger() < 1 || order.AsInteger() >= kMaxLedgerOrder) {
    throw JsonError(fmt::format("a payment's order {} is out of range", order.AsInteger()));
  }
  return {{id.AsText(), product.AsText(), DateTime{date.AsInteger(), DateTime::Zone::Utc}},
          order.AsInteger()};
}

}  // namespace

bool ListedPayment::operator==(const ListedPayment& other) const {
  return paid.transactionId == other.paid.transactionId && paid.productId == other.paid.productId &&
         paid.purchaseDate.ticks == other.paid.purchaseDate.ticks && order == other.order;
}

PurchaseLedger PurchaseLedger::Read(std::vector<PendingItem>& pending) {
  PurchaseLedger ledger;
  const std::string text = Stored::GetString(kPrefKey);
  if (text.empty()) {
    // An earlier build kept only the purchases granted on the store's answer. One whose answer
    // was taken to hold another's match grant, while that one waits again, has no grant of its
    // own: it waits for its own payment too. Once the other has settled, it settled with it.
    for (const auto& [item, lenderTicks] : IAPPendingData::ReadGrantedList()) {
      if (lenderTicks == 0) {
        ledger.settled.push_back({item, Standing::Answered});
        continue;
      }
      const auto isPending = [&pending](const std::string& id, int64_t ticks) {
        return std::ranges::any_of(pending, [&](const PendingItem& waiting) {
          return waiting.id == id && waiting.ticks == ticks;
        });
      };
      // Read in an earlier launch that died before the ledger was stored, it is pending already.
      if (isPending(item.id, lenderTicks) && !isPending(item.id, item.ticks)) {
        pending.push_back(item);
      }
    }
    return ledger;
  }
  try {
    const Json stored = Json::Parse(text);
    const Json& next = Member(stored, "nextOrder");
    const Json& settled = Member(stored, "settled");
    const Json& payments = Member(stored, "payments");
    if (!next.IsInteger() || !settled.IsArray() || !payments.IsArray()) {
      throw JsonError("the ledger has a value of the wrong kind");
    }
    if (next.AsInteger() < 1 || next.AsInteger() >= kMaxLedgerOrder) {
      throw JsonError(fmt::format("the ledger's next order {} is out of range", next.AsInteger()));
    }
    ledger.nextOrder = next.AsInteger();
    for (const Json& entry : settled.AsArray()) {
      const Json* refused = entry.IsObject() ? entry.Find("isRefused") : nullptr;
      ledger.settled.push_back({ReadPendingItem(Member(entry, "item")),
                                ReadStanding(entry.Find("standing")),
                                refused && refused->IsBool() && refused->AsBool()});
    }
    for (const Json& entry : payments.AsArray()) ledger.payments.push_back(ReadPayment(entry));
    return ledger;
  } catch (const JsonError& error) {
    BriskoMeta::LogError(std::string("[IAPPendingData] Failed to read the purchase ledger, "
                                     "resetting: ") +
                         error.what());
    Stored::Delete(kPrefKey);
    Stored::FlushNow();
    return {};
  }
}

void PurchaseLedger::Write() const {
  JsonArray settledEntries;
  for (const SettledPurchase& purchase : settled) {
    JsonObject entry{
        {"item", WritePendingItem(purchase.item)},
        {"standing", std::string(kStandingNames[static_cast<int>(purchase.standing)])}};
    if (purchase.isRefused) entry.Set("isRefused", true);
    settledEntries.push_back(std::move(entry));
  }
  JsonArray paymentEntries;
  for (const ListedPayment& payment : payments) {
    paymentEntries.push_back(JsonObject{{"transactionId", payment.paid.transactionId},
                                        {"productId", payment.paid.productId},
                                        {"date", payment.paid.purchaseDate.ToUtc().ticks},
                                        {"order", payment.order}});
  }
  Stored::SetString(kPrefKey, Json(JsonObject{{"nextOrder", nextOrder},
                                              {"settled", std::move(settledEntries)},
                                              {"payments", std::move(paymentEntries)}})
                                  .Dump());
  // Read into the ledger already.
  if (Stored::Has(IAPPendingData::GRANTED_KEY)) Stored::Delete(IAPPendingData::GRANTED_KEY);
}

bool LedgerPairing::IsOwed(const PurchaseKey& key) const {
  return std::ranges::any_of(owed, [&key](const PendingItem& item) { return KeyOf(item) == key; });
}

namespace {

/// How far a phone's clock may jump, as when set to the wrong time zone, for an answered purchase
/// to still take a payment: beyond it, old payments that the store lists in the same breath, as
/// a reinstalled phone's, would be taken for its own.
constexpr double kFarthestJumpSeconds = 24 * 3600;

/// Ranks payments by when they were first seen, the first lowest.
PaymentRank ByFirstSeen(const std::map<std::string, int64_t>& seenAt) {
  return [&seenAt](const PendingItem&, const platform::StoreTransaction& paid) {
    return static_cast<double>(seenAt.at(paid.transactionId));
  };
}

/// An answered purchase was paid, whatever the clocks say. Those with no payment within
/// `matchWindow`, as when the phone's clock jumped between a start and the store's date, are
/// paired, as many as can be, with payments within a day's jump, seen after they were asked, that
/// the answered purchases with payments in their windows can do without, each with the first seen
/// it can have: its own, unless another's was listed in between. A payment listed while it was on
/// the store's sheet comes first, unless `held` names it (another purchase could be granted for
/// it): a kill with the disk full can lose the sighting of a waiting purchase's payment, which is
/// then seen again after a later ask. `orderEnd` lies beyond every place in the order. Left out,
/// its payment would pay for another purchase as well. One read from an earlier build's records has
/// no place in the order to tell which payments came after it, and keeps its window. Those paired
/// leave `answered`, and their payments leave `payments`.
std::vector<PaidItem> PairFarAnswered(std::vector<PendingItem>& answered,
                                      std::vector<platform::StoreTransaction>& payments,
                                      double matchWindow,
                                      const std::map<std::string, int64_t>& seenAt,
                                      const std::set<std::string>& held, int64_t orderEnd,
                                      const PaysFor& isSeenAfter) {
  std::vector<PendingItem> far;
  std::erase_if(answered, [&](const PendingItem& item) {
    const bool hasNear = std::ranges::any_of(payments, [&](const auto& paid) {
      return item.SecondsFrom(paid.purchaseDate) < matchWindow && isSeenAfter(item, paid);
    });
    if (hasNear || item.order == 0) return false;
    far.push_back(item);
    return true;
  });
  if (far.empty()) return {};
  // How many of the others the payments left can pair.
  const auto nearPaired = [&](std::vector<platform::StoreTransaction> unpaired) {
    std::vector<PendingItem> near = answered;
    const PaymentClaim claim[] = {{&near, matchWindow, false}};
    return PairMost(claim, unpaired, isSeenAfter)[0].size();
  };
  const size_t nearCount = nearPaired(payments);
  std::set<std::string> spare;
  for (size_t place = 0; place < payments.size(); ++place) {
    const auto at = payments.begin() + static_cast<std::ptrdiff_t>(place);
    std::vector<platform::StoreTransaction> left;
    left.reserve(payments.size() - 1);
    left.insert(left.end(), payments.begin(), at);
    left.insert(left.end(), at + 1, payments.end());
    if (nearPaired(std::move(left)) == nearCount) spare.insert(at->transactionId);
  }
  const PaysFor isSpareAfter = [&](const PendingItem& item,
                                   const platform::StoreTransaction& paid) {
    return spare.contains(paid.transactionId) && isSeenAfter(item, paid);
  };
  const PaymentRank firstSeen = [&](const PendingItem& item,
                                    const platform::StoreTransaction& paid) {
    const int64_t seen = seenAt.at(paid.transactionId);
    const bool isListedWhilePaid = seen < item.answeredOrder && !held.contains(paid.transactionId);
    return static_cast<double>(isListedWhilePaid ? seen : seen + orderEnd);
  };
  const PaymentClaim claim[] = {{&far, matchWindow + kFarthestJumpSeconds, true, &firstSeen}};
  std::vector<PaidItem> paired = PairMost(claim, payments, isSpareAfter)[0];
  answered.insert(answered.end(), far.begin(), far.end());
  return paired;
}

/// For each answered purchase that may be moved on from the payments in its window, the place in
/// the order at which the first of them was seen. None is moved off a payment that an answered
/// purchase with none in its window, which the fallback left without one, may have made.
std::map<PurchaseKey, int64_t> FirstSeenInWindows(
    const std::vector<PendingItem>& answered,
    const std::vector<platform::StoreTransaction>& payments, double matchWindow,
    const std::map<std::string, int64_t>& seenAt, const PaysFor& isSeenAfter) {
  const auto isNear = [&](const PendingItem& item, const platform::StoreTransaction& paid) {
    return item.SecondsFrom(paid.purchaseDate) < matchWindow && isSeenAfter(item, paid);
  };
  std::vector<PendingItem> stranded;
  for (const PendingItem& item : answered) {
    const bool hasNear = std::ranges::any_of(
        payments, [&](const platform::StoreTransaction& paid) { return isNear(item, paid); });
    if (!hasNear && item.order != 0) stranded.push_back(item);
  }
  const auto mayPayAStranded = [&](const platform::StoreTransaction& paid) {
    return std::ranges::any_of(stranded, [&](const PendingItem& item) {
      return item.SecondsFrom(paid.purchaseDate) <= matchWindow + kFarthestJumpSeconds &&
             isSeenAfter(item, paid);
    });
  };
  std::map<PurchaseKey, int64_t> firstSeen;
  std::set<PurchaseKey> unmovable;
  for (const PendingItem& item : answered) {
    for (const platform::StoreTransaction& paid : payments) {
      if (!isNear(item, paid)) continue;
      if (mayPayAStranded(paid)) unmovable.insert(KeyOf(item));
      const int64_t seen = seenAt.at(paid.transactionId);
      const auto [known, isNew] = firstSeen.try_emplace(KeyOf(item), seen);
      if (!isNew) known->second = std::min(known->second, seen);
    }
  }
  for (const PurchaseKey& key : unmovable) firstSeen.erase(key);
  return firstSeen;
}

}  // namespace

LedgerPairing PairLedger(const PurchaseLedger& ledger, std::vector<PendingItem> waiting,
                         std::vector<PendingItem> ungrantable, double grantWindow,
                         double matchWindow, const PaysFor& paysFor) {
  std::vector<PendingItem> answered;
  std::set<PurchaseKey> granted;
  for (const SettledPurchase& purchase : ledger.settled) {
    (purchase.standing == Standing::Answered ? answered : waiting).push_back(purchase.item);
    if (purchase.standing == Standing::Matched) granted.insert(KeyOf(purchase.item));
  }
  std::vector<platform::StoreTransaction> payments;
  std::map<std::string, int64_t> seenAt;
  for (const ListedPayment& payment : ledger.payments) {
    payments.push_back(payment.paid);
    seenAt[payment.paid.transactionId] = payment.order;
  }
  const PaysFor isSeenAfter = [&](const PendingItem& item, const platform::StoreTransaction& paid) {
    return seenAt.at(paid.transactionId) > item.order && paysFor(item, paid);
  };
  // An answer that named its transaction was paid by that one alone, wherever the clocks put it;
  // not yet listed, it is kept from the others once it is.
  std::vector<PaidItem> named;
  std::erase_if(answered, [&](const PendingItem& item) {
    if (item.transactionId.empty()) return false;
    const auto own =
        std::ranges::find(payments, item.transactionId, &platform::StoreTransaction::transactionId);
    if (own != payments.end()) {
      named.push_back({item, *own});
      payments.erase(own);
    }
    return true;
  });
  // The payments that a waiting, matched or used-up purchase could be granted for.
  std::set<std::string> held;
  for (const platform::StoreTransaction& paid : payments) {
    const bool isHeld = std::ranges::any_of(waiting, [&](const PendingItem& item) {
      return item.SecondsFrom(paid.purchaseDate) <= grantWindow && isSeenAfter(item, paid);
    });
    if (isHeld) held.insert(paid.transactionId);
  }
  const std::vector<PaidItem> takenFar =
      PairFarAnswered(answered, payments, matchWindow, seenAt, held, ledger.nextOrder, isSeenAfter);
  // An answered purchase holding a payment in its window that another needs may be moved on to
  // one seen after it was asked and before every payment in its window: the one the fallback
  // above gave it until that payment was listed, as its own may lie a jump of the phone's clock
  // away.
  const std::map<PurchaseKey, int64_t> firstSeenNear =
      FirstSeenInWindows(answered, payments, matchWindow, seenAt, isSeenAfter);
  const PaymentsBeyond seenBefore{
      matchWindow + kFarthestJumpSeconds,
      [&](const PendingItem& item, const platform::StoreTransaction& paid) {
        const auto near = firstSeenNear.find(KeyOf(item));
        return item.order != 0 && near != firstSeenNear.end() &&
               seenAt.at(paid.transactionId) < near->second && isSeenAfter(item, paid);
      },
      ByFirstSeen(seenAt)};
  const PaymentClaim claims[] = {{&answered, matchWindow, false, nullptr, &seenBefore},
                                 {&waiting, grantWindow, true}};
  const std::vector<std::vector<PaidItem>> paired = PairMost(claims, payments, isSeenAfter);
  // A purchase granted already uses nothing up.
  std::erase_if(waiting,
                [&granted](const PendingItem& item) { return granted.contains(KeyOf(item)); });
  waiting.insert(waiting.end(), ungrantable.begin(), ungrantable.end());
  const std::vector<PaidItem> consumed =
      PairOldestFirst(waiting, payments, matchWindow, isSeenAfter);

  LedgerPairing pairing;
  for (const PaidItem& pair : named) pairing.paymentOf[KeyOf(pair.item)] = pair.paid.transactionId;
  for (const PaidItem& pair : takenFar)
    pairing.paymentOf[KeyOf(pair.item)] = pair.paid.transactionId;
  for (const std::vector<PaidItem>& claim : paired) {
    for (const PaidItem& pair : claim)
      pairing.paymentOf[KeyOf(pair.item)] = pair.paid.transactionId;
  }
  for (const PaidItem& pair : paired[1]) pairing.owed.push_back(pair.item);
  for (const PaidItem& pair : consumed) {
    pairing.paymentOf[KeyOf(pair.item)] = pair.paid.transactionId;
    pairing.usedUp.insert(KeyOf(pair.item));
  }
  return pairing;
}

}  // namespace BriskoSDK
