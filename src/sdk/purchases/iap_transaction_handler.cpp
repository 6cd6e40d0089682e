#include "sdk/purchases/iap_transaction_handler.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "engine/scene/time.h"
#include "sdk/core/brisko_meta.h"

namespace BriskoSDK {

using namespace hx;
using platform::CustomerInfo, platform::StoreTransaction;

namespace {

/// A store's clock may run a little behind the phone's.
constexpr double kClockSkewSeconds = 5;

constexpr std::string_view kDefinitiveWords[] = {
    "cancel",     "already owned",   "not found",           "not available",
    "disabled",   "not initialized", "already in progress", "failed to begin",
    "no product", "no valid product"};

}  // namespace

void IAPTransactionHandler::LogError(const std::string& message) const {
  BriskoMeta::LogError("[IAPTransactionHandler] " + message);
}

bool IAPTransactionHandler::IsInitialized() const { return _listener && !_productHandlers.empty(); }

void IAPTransactionHandler::RegisterProductHandlers(std::span<IIAPHandler* const> handlers,
                                                    const Tracked* owner) {
  _transactionList.Initialize();
  _pendingData.Initialize();
  for (IIAPHandler* handler : handlers) {
    const Ref<BriskoIAPProduct> product = handler ? handler->Product() : nullptr;
    if (!product) {
      LogError("Product is null");
      continue;
    }
    if (!product->IsValidForCurrentPlatform()) {
      LogError("No valid product ID found for product '" + product->AssetName() +
               "' on current platform");
      continue;
    }
    const Action grant = owner ? Action(owner, [handler] { handler->OnPurchaseSuccess(); })
                               : Action([handler] { handler->OnPurchaseSuccess(); });
    _productHandlers[product->GetProductIdForCurrentPlatform()] = {grant,
                                                                   product->GoogleProductId()};
  }
  if (!_listener) {
    _listener = PurchasesListener::CreateInstance(
        {this, [this](const CustomerInfo& info) { CheckCustomerInfoTransactions(info); }});
  }
  if (_pendingData.Count() > 0) RunAfter(INITIAL_CHECK_DELAY, {this, [this] { StartupCheck(); }});
}

bool IAPTransactionHandler::PaysFor(const PendingItem& item,
                                    const StoreTransaction& transaction) const {
  // A purchase is not paid before it began. An earlier transaction of the same pack is another
  // purchase's, perhaps one that was granted when the app died before it could mark it seen.
  if ((transaction.purchaseDate.ToUtc() - item.Time()).TotalSeconds() < -kClockSkewSeconds) {
    return false;
  }
  if (transaction.productId == item.id) return true;
  // A package is pending under its own id, while the store names the product it sold.
  const auto handler = _productHandlers.find(item.id);
  return handler != _productHandlers.end() && !handler->second.storeProductId.empty() &&
         handler->second.storeProductId == transaction.productId;
}

void IAPTransactionHandler::WhenGrantsAllowed(Action work) {
  if (!canGrant || canGrant()) return work();
  _held.push_back(std::move(work));
}

void IAPTransactionHandler::OnFrame() {
  if (_held.empty() || (canGrant && !canGrant())) return;
  for (const Action& work : std::exchange(_held, {})) work();
}

void IAPTransactionHandler::RequestCustomerInfo(CustomerInfoCallback onInfo) {
  if (_listener) _listener->RequestCustomerInfo(std::move(onInfo));
}

void IAPTransactionHandler::StartupCheck() {
  // Old items go only once the store's answer has been matched, so that a late relaunch still
  // finds what was paid.
  const auto cleanUp = [this] { _pendingData.CleanupOld(PENDING_CLEANUP_THRESHOLD_MINUTES); };
  if (!_listener || !_listener->HasPurchasesInstance()) return cleanUp();
  RequestCustomerInfo({this, [this, cleanUp](const CustomerInfo& info) {
                         WhenGrantsAllowed({this, [this, info, cleanUp] {
                                              CheckCustomerInfoTransactions(info);
                                              cleanUp();
                                            }});
                       }});
}

int IAPTransactionHandler::LatestAttempt(const std::string& id) const {
  const auto latest = _latestAttempt.find(id);
  return latest == _latestAttempt.end() ? 0 : latest->second;
}

int IAPTransactionHandler::AddPending(const std::string& id, bool isFromPending) {
  if (!IsInitialized()) {
    LogError("AddPending: Not initialized");
    return 0;
  }
  const std::vector<PendingItem> before = _pendingData.list;
  _pendingData.AddPending(id, isFromPending);
  if (id.empty()) {
    ResetPollingState();
    return 0;
  }
  const PendingItem running = _pendingData.list.back();
  // A purchase that the store reports pending is still the same attempt.
  int attempt = LatestAttempt(id);
  if (!isFromPending || !_attempts.contains(attempt)) {
    attempt = ++_lastAttempt;
    _attempts[attempt] = {id, running.ticks};
    _latestAttempt[id] = attempt;
  }
  RequestCustomerInfo({this, [this, before, running](const CustomerInfo& info) {
                         WhenGrantsAllowed({this, [this, info, before, running] {
                                              MatchEarlierThenMarkSeen(info, before, &running);
                                            }});
                       }});
  ResetPollingState();
  return attempt;
}

void IAPTransactionHandler::HandlePurchaseSuccess(const std::string& id, int attempt) {
  if (!IsInitialized()) return LogError("HandlePurchaseSuccess: Not initialized");
  WhenGrantsAllowed({this, [this, id, attempt] {
                       const int own = attempt != 0 ? attempt : LatestAttempt(id);
                       // A late answer's item was replaced by a newer purchase of the same pack,
                       // which still waits for its own.
                       if (own == LatestAttempt(id)) _pendingData.RemoveById(id);
                       const std::vector<PendingItem> before = _pendingData.list;
                       RequestCustomerInfo({this, [this, before](const CustomerInfo& info) {
                                              WhenGrantsAllowed({this, [this, info, before] {
                                                                   MatchEarlierThenMarkSeen(
                                                                       info, before, nullptr);
                                                                 }});
                                            }});
                       // One grant per attempt: a match may have granted this one already.
                       const auto found = _attempts.find(own);
                       const bool wasGranted = found != _attempts.end() && found->second.granted;
                       if (found != _attempts.end()) _attempts.erase(found);
                       if (!wasGranted) OnPurchased(id);
                     }});
}

void IAPTransactionHandler::HandlePurchaseFailure(const std::string& id, const std::string& reason,
                                                  int attempt) {
  if (!IsInitialized()) return LogError("HandlePurchaseFailure: Not initialized");
  // A late answer: the pending item is a newer purchase's now.
  if (attempt != 0 && attempt != LatestAttempt(id)) return;
  const std::string lower = ToLowerAscii(reason);
  if (Contains(lower, "deferred") || Contains(lower, "pending")) {
    AddPending(id, true);
    return;
  }
  const bool isDefinitive = std::ranges::any_of(
      kDefinitiveWords, [&lower](std::string_view word) { return Contains(lower, word); });
  if (isDefinitive) _pendingData.RemoveById(id);
}

bool IAPTransactionHandler::OnPurchased(const std::string& id) {
  const double now = Time::Real();
  if (const auto last = _rewardedTime.find(id);
      last != _rewardedTime.end() && now - last->second < REWARD_DUPLICATE_WINDOW) {
    return false;
  }
  _rewardedTime[id] = now;
  if (const auto handler = _productHandlers.find(id); handler != _productHandlers.end()) {
    handler->second.grant();
  }
  return true;
}

bool IAPTransactionHandler::Grant(const PendingItem& item) {
  if (!OnPurchased(item.id)) return false;
  // The item belongs to the newest attempt of its id that began no later than it.
  Attempt* owner = nullptr;
  for (auto& [number, attempt] : _attempts) {
    if (attempt.id == item.id && attempt.startTicks <= item.ticks) owner = &attempt;
  }
  if (owner) owner->granted = true;
  return true;
}

std::vector<std::string> IAPTransactionHandler::MatchAndGrant(std::vector<PendingItem> items,
                                                              std::vector<StoreTransaction> found) {
  const ::BriskoSDK::PaysFor paysFor{this,
                                     [this](const PendingItem& item, const StoreTransaction& paid) {
                                       return PaysFor(item, paid);
                                     }};
  std::vector<PendingItem> unmatched = items;
  const std::vector<PaidItem> matched =
      MatchTransactions(unmatched, found, MAX_TRANSACTION_MATCH_WINDOW, MAX_SECONDS_DELTA,
                        IS_HANDLE_STARTED_TRANSACTIONS, paysFor);
  // A grant that the duplicate window swallowed is still owed: its item stays pending and its
  // transaction unseen, for the purchase's own answer, a later match or the next launch.
  std::vector<PendingItem> owed;
  std::vector<std::string> owedTransactions;
  for (const PaidItem& match : matched) {
    if (Grant(match.item)) continue;
    owed.push_back(match.item);
    owedTransactions.push_back(match.paid.transactionId);
  }
  // Whatever else matched leaves the stored list, granted or not.
  for (const PendingItem& item : items) {
    const bool isSettled = std::ranges::find(unmatched, item) == unmatched.end() &&
                           std::ranges::find(owed, item) == owed.end();
    if (isSettled) _pendingData.RemoveItem(item);
  }
  return owedTransactions;
}

void IAPTransactionHandler::CheckCustomerInfoTransactions(const CustomerInfo& info) {
  WhenGrantsAllowed(
      {this, [this, info] {
         _transactionList.CleanUpTransactions(info);
         std::vector<StoreTransaction> found = _transactionList.FindNewTransactions(info);
         if (found.empty()) return;
         const std::vector<std::string> owed = MatchAndGrant(_pendingData.list, std::move(found));
         _transactionList.SaveTransactionsExcept(info, [&owed](const StoreTransaction& paid) {
           return std::ranges::find(owed, paid.transactionId) != owed.end();
         });
       }});
}

void IAPTransactionHandler::MatchEarlierThenMarkSeen(const CustomerInfo& info,
                                                     std::vector<PendingItem> before,
                                                     const PendingItem* running) {
  // Items that were settled meanwhile are not matched, but one that this attempt replaced is.
  std::erase_if(before, [this, running](const PendingItem& item) {
    const bool replaced = running && item.id == running->id;
    return !replaced && std::ranges::find(_pendingData.list, item) == _pendingData.list.end();
  });
  const auto mayBeRunning = [this, running](const StoreTransaction& paid) {
    return running && PaysFor(*running, paid);
  };
  std::vector<StoreTransaction> found = _transactionList.FindNewTransactions(info);
  std::erase_if(found, mayBeRunning);
  const std::vector<std::string> owed = MatchAndGrant(before, std::move(found));
  _transactionList.SaveTransactionsExcept(info, [&](const StoreTransaction& paid) {
    return mayBeRunning(paid) || std::ranges::find(owed, paid.transactionId) != owed.end();
  });
}

void IAPTransactionHandler::ResetPollingState() {
  consecutiveFailures = 0;
  currentPollInterval = TRANSACTION_POLL_INTERVAL;
}

void IAPTransactionHandler::OnPhysicsStep() {
  if (!IS_LISTEN_TRANSACTIONS_ON_PHYSICS_STEP || !IsInitialized()) return;
  timer += Time::UnscaledPhysicsStep();
  if (timer < currentPollInterval) return;
  timer = 0;
  Poll();
}

void IAPTransactionHandler::Poll() {
  if (_pendingData.Count() == 0) return ResetPollingState();
  if (consecutiveFailures >= MAX_CONSECUTIVE_FAILURES) return;
  const auto onError = [this](const std::string&) {
    ++consecutiveFailures;
    currentPollInterval = std::min(currentPollInterval * BACKOFF_MULTIPLIER, MAX_BACKOFF_INTERVAL);
    if (consecutiveFailures == MAX_CONSECUTIVE_FAILURES) {
      LogError("Reached max consecutive failures (5). Polling paused until next purchase.");
    }
  };
  if (!_listener) return;
  _listener->RequestCustomerInfo({this,
                                  [this](const CustomerInfo& info) {
                                    ResetPollingState();
                                    CheckCustomerInfoTransactions(info);
                                  }},
                                 {this, onError});
}

}  // namespace BriskoSDK
