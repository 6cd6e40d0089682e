/*
 * Plays a store for an app under simulation: it records paid transactions, shows purchase sheets
 * and answers list requests through a queue ordered by simulated time. Requests capture their
 * callback in `Send`, and `Deliver` runs what has come due. Payment records live in the referenced
 * `StoreServer`, so they outlast `Forget`, which drops only the queue and the open sheets.
 * `NoteListed` runs just before a list is handed to the app, so the bookkeeping is already up to
 * date when the app's callback reacts.
 */
#include "simulation/purchases/simulated_store.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "base/clock.h"

namespace purchases_sim {

using namespace hx;
using platform::CustomerInfo;

namespace {

template <class T>
platform::Result<T> Answer(T value) {
  platform::Result<T> result;
  result.value = std::move(value);
  return result;
}

}  // namespace

// Appends to `transactions` and `payments` together, because the other methods use one index for
// both.
size_t StoreServer::RecordPaid(const std::string& productId, DateTime purchaseStart,
                               bool isForeign) {
  const DateTime storeNow = WallClock::UtcNow() + TimeSpan::FromSeconds(skewSeconds);
  transactions.push_back({fmt::format("T{}", nextTransaction++), productId, storeNow});
  payments.push_back({.purchaseStart = purchaseStart, .isForeign = isForeign});
  return transactions.size() - 1;
}

void StoreServer::NoteListed(const CustomerInfo& info) {
  ++listsSent;
  for (size_t index = 0; index < transactions.size(); ++index) {
    const bool isNamed =
        std::ranges::any_of(info.nonSubscriptionTransactions, [&](const auto& listed) {
          return listed.transactionId == transactions[index].transactionId;
        });
    Payment& payment = payments[index];
    // A payment already listed, saved or not, matches neither branch and keeps its first date.
    if (!isNamed) {
      payment.lastLeftOutBy = listsSent;
    } else if (!payment.firstListed && !payment.listedUnsaved) {
      const auto ask = std::ranges::find_if(asks, [&](const Ask& asked) {
        return asked.asked == payment.purchaseStart &&
               asked.productId == transactions[index].productId;
      });
      // A launch may have dropped the purchase as old as the phone's clock once made it.
      DateTime listed = WallClock::UtcNow();
      if (ask != asks.end() && ask->latestShown && *ask->latestShown > listed) {
        listed = *ask->latestShown;
      }
      payment.listedUnsaved = listed;
      listedUnsaved.push_back(index);
      // Survives a `KeepListings(false)`, so a payment listed again later keeps the number of its
      // very first list.
      if (payment.firstListedBy == 0) payment.firstListedBy = listsSent;
    }
  }
}

void StoreServer::KeepListings(bool isKept) {
  // With `isKept` false the date is dropped without reaching `firstListed`, so the next list
  // naming the payment counts as its first again.
  for (const size_t index : std::exchange(listedUnsaved, {})) {
    Payment& payment = payments[index];
    if (isKept) payment.firstListed = payment.listedUnsaved;
    payment.listedUnsaved.reset();
  }
}

int StoreServer::PaidOf(const std::string& productId) const {
  return static_cast<int>(
      std::ranges::count(transactions, productId, &platform::StoreTransaction::productId));
}

SimulatedStore::SimulatedStore(StoreServer& server, std::vector<platform::StorePackage> packages)
    : _server(server), _packages(std::move(packages)) {}

void SimulatedStore::Send(double at, double delay, std::function<void()> answer) {
  // Never inside the call that asked.
  const double when = at + std::max(delay, 1e-3);
  // Inserting after equal times keeps answers due together in the order they were sent: with 1.0
  // and 2.0 queued, another 1.0 lands between them.
  const auto later = std::ranges::upper_bound(_queue, when, {}, &Due::at);
  _queue.insert(later, {when, _order++, std::move(answer)});
}

void SimulatedStore::Deliver(double time) {
  // Set before the answers run, so requests they make are timed from this delivery and, being at
  // least a millisecond later, wait for a later one.
  now = time;
  while (!_queue.empty() && _queue.front().at <= time) {
    // Taken off the queue before it runs, since the answer may itself call `Send` or `Forget` and
    // change the queue.
    const std::function<void()> answer = std::move(_queue.front().answer);
    _queue.pop_front();
    answer();
  }
}

void SimulatedStore::Forget() {
  _queue.clear();
  sheets.clear();
}

void SimulatedStore::GetOfferings(platform::OnResult<platform::StoreOfferings> onDone) {
  platform::StoreOfferings offerings;
  offerings.current = platform::StoreOffering{"default", _packages};
  Send(now, 0.05, [onDone, offerings] { onDone(Answer(offerings)); });
}

void SimulatedStore::PurchasePackage(const platform::StorePackage& package, OnPurchase onDone) {
  PurchaseProduct(package.productId, "inapp", std::move(onDone));
}

void SimulatedStore::PurchaseProduct(const std::string& productId, const std::string&,
                                     OnPurchase onDone) {
  ++purchaseCalls;
  if (onAsked) onAsked(productId);
  _server.asks.push_back(
      {.productId = productId, .asked = WallClock::UtcNow(), .launch = _server.launch});
  // The ask was appended just above, so the last index is this sheet's own.
  sheets.push_back(
      {_nextSheet++, _server.asks.size() - 1, productId, std::move(onDone), WallClock::UtcNow()});
}

void SimulatedStore::RestorePurchases(platform::OnResult<CustomerInfo> onDone) {
  // Copied at the time of the request and not shaped by `listMode`, unlike the `Push` that follows
  // the answer. One restore therefore counts as two lists in `listsSent`.
  const CustomerInfo info{_server.transactions};
  // The store tells its listener of the restored payments too.
  Send(now, 0.1, [this, onDone, info] {
    _server.NoteListed(info);
    onDone(Answer(info));
    Push();
  });
}

CustomerInfo SimulatedStore::Listed() {
  CustomerInfo info{_server.transactions};
  std::vector<platform::StoreTransaction>& listed = info.nonSubscriptionTransactions;
  if (listMode == ListMode::Doubled && !listed.empty()) {
    // Repeats the middle entry next to itself: A, B, C becomes A, B, B, C.
    listed.insert(listed.begin() + static_cast<std::ptrdiff_t>(listed.size() / 2),
                  listed[listed.size() / 2]);
  }
  // A store that forgets consumed payments: only the newest are named.
  constexpr size_t kRecentKept = 12;
  if (listMode == ListMode::Recent && listed.size() > kRecentKept) {
    // New payments are appended, so the oldest are at the front: of 15, the first 3 go.
    listed.erase(listed.begin(), listed.end() - static_cast<std::ptrdiff_t>(kRecentKept));
  }
  return info;
}

void SimulatedStore::GetCustomerInfo(platform::OnResult<CustomerInfo> onDone) {
  const CustomerInfo current = Listed();
  switch (listMode) {
    case ListMode::Fast:
    case ListMode::Doubled:
    case ListMode::Recent:
      // Read when it leaves the store, as the real one would.
      Send(now, 0.02, [this, onDone] {
        const CustomerInfo info = Listed();
        _server.NoteListed(info);
        onDone(Answer(info));
      });
      break;
    case ListMode::Slow:
      // Read now, and on the way for a while: newer payments are missing from it.
      Send(now, 8, [this, onDone, current] {
        _server.NoteListed(current);
        onDone(Answer(current));
      });
      break;
    case ListMode::Stale: {
      // The list as it stood at the previous request, whatever the mode was then; the very first
      // request gets the current one.
      const CustomerInfo old = _stale.value_or(current);
      Send(now, 0.5, [this, onDone, old] {
        _server.NoteListed(old);
        onDone(Answer(old));
      });
      break;
    }
    // Nothing is queued, so `onDone` is never called and `IsIdle` can still be true.
    case ListMode::Silent: break;
    case ListMode::Failing:
      // No list reaches the app, so `NoteListed` is not called and `listsSent` stays as it was.
      Send(now, 0.3, [onDone] {
        platform::Result<CustomerInfo> failed;
        failed.error = "The store could not be reached";
        onDone(failed);
      });
      break;
  }
  // Must follow the switch, or the stale case would hand out the current list.
  _stale = current;
}

// Bypasses the queue, so listeners are raised within the caller's own call. Silent and failing
// modes do not hold it back; `Listed` gives them the full list.
void SimulatedStore::Push() {
  const CustomerInfo info = Listed();
  _server.NoteListed(info);
  onCustomerInfoUpdated.Raise(info);
}

}  // namespace purchases_sim
