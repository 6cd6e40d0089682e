#include "simulation/purchases/simulated_store.h"

#include <algorithm>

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

size_t StoreServer::RecordPaid(const std::string& productId, DateTime purchaseStart) {
  const DateTime storeNow = WallClock::UtcNow() + TimeSpan::FromSeconds(skewSeconds);
  transactions.push_back({fmt::format("T{}", nextTransaction++), productId, storeNow});
  payments.push_back({purchaseStart});
  return transactions.size() - 1;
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
  const auto later = std::ranges::upper_bound(_queue, when, {}, &Due::at);
  _queue.insert(later, {when, _order++, std::move(answer)});
}

void SimulatedStore::Deliver(double time) {
  now = time;
  while (!_queue.empty() && _queue.front().at <= time) {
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
  sheets.push_back({_nextSheet++, productId, std::move(onDone), WallClock::UtcNow()});
}

void SimulatedStore::RestorePurchases(platform::OnResult<CustomerInfo> onDone) {
  const CustomerInfo info{_server.transactions};
  Send(now, 0.1, [onDone, info] { onDone(Answer(info)); });
}

void SimulatedStore::GetCustomerInfo(platform::OnResult<CustomerInfo> onDone) {
  const CustomerInfo current{_server.transactions};
  switch (listMode) {
    case ListMode::Fast:
      // Read when it leaves the store, as the real one would.
      Send(now, 0.02, [this, onDone] { onDone(Answer(CustomerInfo{_server.transactions})); });
      break;
    case ListMode::Slow:
      // Read now, and on the way for a while: newer payments are missing from it.
      Send(now, 8, [onDone, current] { onDone(Answer(current)); });
      break;
    case ListMode::Stale: {
      const CustomerInfo old = _stale.value_or(current);
      Send(now, 0.5, [onDone, old] { onDone(Answer(old)); });
      break;
    }
    case ListMode::Failing:
      Send(now, 0.3, [onDone] {
        platform::Result<CustomerInfo> failed;
        failed.error = "The store could not be reached";
        onDone(failed);
      });
      break;
  }
  _stale = current;
}

void SimulatedStore::Push() { onCustomerInfoUpdated.Raise(CustomerInfo{_server.transactions}); }

}  // namespace purchases_sim
