/*
 * Pairs pending purchases with store transactions in two ways, both working on places (indexes) in
 * the callers' lists. For each item, taken oldest first, the payments near enough in time that the
 * caller's predicate accepts are listed in order of preference. PairMost then searches for as many
 * pairs as possible by moving earlier pairs on, while PairOldestFirst settles each item once and
 * for all. Both copy the pairs out first and shrink the lists last, since a place is valid only
 * while its list is unchanged.
 */
#include "sdk/purchases/payment_matching.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace BriskoSDK {

using platform::StoreTransaction;

namespace {

// Marks a transaction that no claimant holds; it can't be mistaken for a claimant's index.
constexpr size_t kNone = std::numeric_limits<size_t>::max();

/// The items' places, the oldest first; on a tie the newer (later in the list) first.
std::vector<size_t> ByAge(const std::vector<PendingItem>& items) {
  std::vector<size_t> order(items.size());
  // Filled from the back, so places start out descending and the stable sort leaves the later one
  // first on a tie: ticks {5, 3, 5} start as {2, 1, 0} and end as {1, 2, 0}.
  std::iota(order.rbegin(), order.rend(), size_t{0});
  std::ranges::stable_sort(order, {}, [&items](size_t item) { return items[item].ticks; });
  return order;
}

/// The transactions that may have paid for `item`, the closest first.
std::vector<size_t> PaymentsOf(const PendingItem& item,
                               const std::vector<StoreTransaction>& transactions, double window,
                               bool isEdgeIncluded, const PaysFor& paysFor,
                               const PaymentRank* rank = nullptr) {
  std::vector<std::pair<double, size_t>> found;
  for (size_t paid = 0; paid < transactions.size(); ++paid) {
    const double seconds = item.SecondsFrom(transactions[paid].purchaseDate);
    // The window is measured in seconds even when a rank is given; the rank only changes the order
    // of preference.
    const bool isNear = isEdgeIncluded ? seconds <= window : seconds < window;
    if (isNear && paysFor(item, transactions[paid])) {
      found.emplace_back(rank ? (*rank)(item, transactions[paid]) : seconds, paid);
    }
  }
  std::ranges::stable_sort(found, {}, &std::pair<double, size_t>::first);
  std::vector<size_t> places;
  for (const auto& [seconds, paid] : found) places.push_back(paid);
  return places;
}

/// Removes the entries whose places `isGone` names; the rest keep their order.
template <class T, class Gone>
void RemovePlaces(std::vector<T>& list, const Gone& isGone) {
  size_t kept = 0;
  for (size_t place = 0; place < list.size(); ++place) {
    if (isGone(place)) continue;
    // Skipping the entry that is already in place avoids moving it onto itself, which could lose
    // its contents.
    if (kept != place) list[kept] = std::move(list[place]);
    ++kept;
  }
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
}

}  // namespace

std::vector<std::vector<PaidItem>> PairMost(std::span<const PaymentClaim> claims,
                                            std::vector<StoreTransaction>& transactions,
                                            const PaysFor& paysFor) {
  // Every item of every claim, in the order they pick, with the payments it may have made.
  struct Claimant {
    size_t claim;
    size_t item;
    std::vector<size_t> payments;
    /// Those beyond its window, which it takes only when moved on.
    std::vector<size_t> beyond;
  };
  std::vector<Claimant> claimants;
  for (size_t claim = 0; claim < claims.size(); ++claim) {
    const PaymentClaim& of = claims[claim];
    const std::vector<PendingItem>& items = *of.items;
    for (const size_t item : ByAge(items)) {
      Claimant& claimant = claimants.emplace_back(
          claim, item,
          PaymentsOf(items[item], transactions, of.window, of.isEdgeIncluded, paysFor, of.rank));
      if (!of.beyond) continue;
      for (const size_t paid : PaymentsOf(items[item], transactions, of.beyond->window, true,
                                          of.beyond->paysFor, &of.beyond->rank)) {
        // A payment within the window stays out of the second list, so that list adds only choices
        // the first lacks.
        if (std::ranges::find(claimant.payments, paid) == claimant.payments.end()) {
          claimant.beyond.push_back(paid);
        }
      }
    }
  }
  // Each claimant in turn takes a payment, moving those before it on to other payments they may
  // have made where that frees one: every claimant paired stays paired.
  std::vector<size_t> pairedWith(transactions.size(), kNone);
  // Shared by the whole chain of moves started for one claimant and reset for the next: each
  // payment is tried once per chain, which ends the recursion.
  std::vector<bool> tried;
  const auto pair = [&](const auto& self, size_t claimant, bool isMoved) -> bool {
    const auto take = [&](const std::vector<size_t>& payments) {
      for (const size_t paid : payments) {
        if (tried[paid]) continue;
        tried[paid] = true;
        // If A may have P1 or P2 and B only P1, A takes P1 first. B then asks for P1, A finds it
        // tried and takes P2, and P1 is overwritten with B. Nothing is written until the chain
        // below has succeeded, so a failed attempt leaves the earlier pairs as they were.
        if (pairedWith[paid] == kNone || self(self, pairedWith[paid], true)) {
          pairedWith[paid] = claimant;
          return true;
        }
      }
      return false;
    };
    // A claimant picking for itself gets no payment beyond its window; only one being displaced
    // does, and only after its own payments fail.
    return take(claimants[claimant].payments) || (isMoved && take(claimants[claimant].beyond));
  };
  for (size_t claimant = 0; claimant < claimants.size(); ++claimant) {
    tried.assign(transactions.size(), false);
    pair(pair, claimant, false);
  }

  std::vector<std::vector<PaidItem>> paired(claims.size());
  std::vector<std::vector<bool>> isPaired(claims.size());
  for (size_t claim = 0; claim < claims.size(); ++claim) {
    isPaired[claim].assign(claims[claim].items->size(), false);
  }
  for (size_t claimant = 0; claimant < claimants.size(); ++claimant) {
    // A claimant holds at most one payment, as a moved one's old entry is overwritten, so the
    // first hit is the only one.
    const auto paid = std::ranges::find(pairedWith, claimant);
    if (paid == pairedWith.end()) continue;
    const Claimant& who = claimants[claimant];
    paired[who.claim].push_back({(*claims[who.claim].items)[who.item],
                                 transactions[static_cast<size_t>(paid - pairedWith.begin())]});
    isPaired[who.claim][who.item] = true;
  }
  for (size_t claim = 0; claim < claims.size(); ++claim) {
    RemovePlaces(*claims[claim].items, [&](size_t item) { return isPaired[claim][item]; });
  }
  RemovePlaces(transactions, [&](size_t paid) { return pairedWith[paid] != kNone; });
  return paired;
}

std::vector<PaidItem> PairOldestFirst(std::vector<PendingItem>& items,
                                      std::vector<StoreTransaction>& transactions, double window,
                                      const PaysFor& paysFor) {
  std::vector<PaidItem> paired;
  std::vector<bool> isItemPaired(items.size(), false);
  std::vector<bool> isTaken(transactions.size(), false);
  for (const size_t item : ByAge(items)) {
    // Unlike in PairMost, an earlier item is not moved on: if A took P1 and B may have only P1, B
    // stays unpaired even when A could have had P2.
    for (const size_t paid : PaymentsOf(items[item], transactions, window, false, paysFor)) {
      if (isTaken[paid]) continue;
      isTaken[paid] = isItemPaired[item] = true;
      paired.push_back({items[item], transactions[paid]});
      break;
    }
  }
  RemovePlaces(items, [&](size_t item) { return isItemPaired[item]; });
  RemovePlaces(transactions, [&](size_t paid) { return isTaken[paid]; });
  return paired;
}

}  // namespace BriskoSDK
