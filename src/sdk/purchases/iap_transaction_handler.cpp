#include "sdk/purchases/iap_transaction_handler.h"

#include <algorithm>

#include "base/clock.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/scene/time.h"
#include "sdk/core/brisko_meta.h"

namespace BriskoSDK {

using namespace hx;
using platform::CustomerInfo, platform::StoreTransaction;

namespace {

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
  if (_pendingData.Count() > 0 || !_pendingData.granted.empty())
    RunAfter(INITIAL_CHECK_DELAY, {this, [this] { StartupCheck(); }});
}

bool IAPTransactionHandler::PaysFor(const PendingItem& item,
                                    const StoreTransaction& transaction) const {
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

void IAPTransactionHandler::RequestMatch() {
  if (!_listener) return;
  _listener->RequestCustomerInfo(
      {this, [this](const CustomerInfo& info) { CheckCustomerInfoTransactions(info); }});
}

void IAPTransactionHandler::StartupCheck() {
  // Old items go only once the store's answer has been matched, so that a late relaunch still
  // finds what was paid.
  const auto cleanUp = [this] {
    for (const PendingItem& item : _pendingData.CleanupOld(PENDING_CLEANUP_THRESHOLD_MINUTES)) {
      OnExpired.Raise(item.id);
    }
  };
  if (!_listener || !_listener->HasPurchasesInstance()) return cleanUp();
  _listener->RequestCustomerInfo({this, [this, cleanUp](const CustomerInfo& info) {
                                    WhenGrantsAllowed({this, [this, info, cleanUp] {
                                                         Match(info);
                                                         cleanUp();
                                                       }});
                                  }});
}

IAPTransactionHandler::Attempt* IAPTransactionHandler::FindAttempt(const std::string& id,
                                                                   int attempt) {
  if (attempt == 0) {
    const auto latest = _latestAttempt.find(id);
    if (latest == _latestAttempt.end()) return nullptr;
    attempt = latest->second;
  }
  const auto found = _attempts.find(attempt);
  return found == _attempts.end() ? nullptr : &found->second;
}

const char* IAPTransactionHandler::NameOf(State state) {
  switch (state) {
    case State::Recording: return "Recording";
    case State::Pending: return "Pending";
    case State::NotStarted: return "NotStarted";
    case State::Refused: return "Refused";
    case State::Paid: return "Paid";
    case State::MatchGranted: return "MatchGranted";
    case State::MatchRefused: return "MatchRefused";
    case State::UsedUp: return "UsedUp";
  }
  return "?";
}

std::optional<IAPTransactionHandler::State> IAPTransactionHandler::StateOf(int attempt) const {
  const auto found = _attempts.find(attempt);
  if (found == _attempts.end()) return std::nullopt;
  return found->second.state;
}

int IAPTransactionHandler::OwnerOf(const PendingItem& item) const {
  for (const auto& [number, attempt] : _attempts) {
    if (attempt.id == item.id && attempt.startTicks == item.ticks &&
        attempt.state == State::Pending) {
      return number;
    }
  }
  return 0;
}

IAPTransactionHandler::MatchGrant* IAPTransactionHandler::GrantedOnPaymentOf(int paid) {
  const Attempt& answered = _attempts.at(paid);
  const PendingItem own{answered.id, answered.startTicks};
  MatchGrant* closest = nullptr;
  double best = MAX_TRANSACTION_MATCH_WINDOW;
  for (MatchGrant& grant : _matchGrants) {
    if (grant.isSettled || grant.item.id != answered.id || grant.attempt == paid) continue;
    // A payment that a list named before this purchase was asked of the store is not its own,
    // however close their dates.
    if (_firstListed[grant.paid.transactionId] < answered.askedAt) continue;
    // One whose own answer said it was paid kept its own payment.
    const std::optional<State> other = StateOf(grant.attempt);
    if (other && *other != State::MatchGranted && *other != State::MatchRefused) continue;
    // Far nearer the purchase it was granted to, it was that one's, whatever the clocks do.
    const double seconds = own.SecondsFrom(grant.paid.purchaseDate);
    if (seconds > grant.item.SecondsFrom(grant.paid.purchaseDate) + MAX_SECONDS_DELTA) continue;
    if (seconds < best) {
      best = seconds;
      closest = &grant;
    }
  }
  return closest;
}

bool IAPTransactionHandler::AddPending(const std::string& id, bool isFromPending, int attempt) {
  if (!IsInitialized()) {
    LogError("AddPending: Not initialized");
    return false;
  }
  // The store's answer is matched with this purchase already pending, so that a transaction it
  // makes is never marked seen unpaid for.
  RequestMatch();
  const std::optional<PendingItem> item = _pendingData.AddPending(id, isFromPending);
  ResetPollingState();
  if (!item) return false;
  if (attempt != 0) {
    _attempts[attempt] = {id, item->ticks};
    _latestAttempt[id] = attempt;
  }
  return true;
}

void IAPTransactionHandler::Asking(int number) {
  const auto found = _attempts.find(number);
  if (found == _attempts.end() || found->second.state != State::Recording) return;
  Attempt& attempt = found->second;
  attempt.state = State::Pending;
  attempt.askedAt = Time::Real();
  // The store's payment is measured from the item's time, so it is the time the store is asked:
  // an app paused before that would otherwise start its window early. Should this save not
  // reach the disk, the earlier time there still stands for the purchase.
  PendingItem* item = _pendingData.FindAttempt(attempt.id, attempt.startTicks);
  if (!item) return;
  PendingItem asked = *item;
  asked.SetTime(WallClock::UtcNow());
  if (asked.ticks == item->ticks) return;
  item->ticks = attempt.startTicks = asked.ticks;
  _pendingData.Save();
}

void IAPTransactionHandler::Withdraw(int number) {
  const auto found = _attempts.find(number);
  if (found == _attempts.end() || found->second.state != State::Recording) return;
  Attempt& attempt = found->second;
  _pendingData.RemoveAttempt(attempt.id, attempt.startTicks);
  attempt.state = State::NotStarted;
}

bool IAPTransactionHandler::IsRecording(const PendingItem& item) const {
  return std::ranges::any_of(_attempts, [&item](const auto& entry) {
    const Attempt& attempt = entry.second;
    return attempt.state == State::Recording && attempt.id == item.id &&
           attempt.startTicks == item.ticks;
  });
}

void IAPTransactionHandler::HandlePurchaseSuccess(const std::string& id, int attempt) {
  if (!IsInitialized()) return LogError("HandlePurchaseSuccess: Not initialized");
  WhenGrantsAllowed({this, [this, id, attempt] { Succeeded(id, attempt); }});
}

void IAPTransactionHandler::Succeeded(const std::string& id, int number) {
  RequestMatch();
  PendingItem paid{id};
  if (Attempt* attempt = FindAttempt(id, number)) {
    // A store may repeat its answer, and a match may have granted the purchase before it came.
    const State was = std::exchange(attempt->state, State::Paid);
    if (was == State::Paid || was == State::MatchGranted || was == State::MatchRefused) return;
    // Never asked of the store: an answer for it is someone else's.
    if (was == State::NotStarted) {
      attempt->state = State::NotStarted;
      return;
    }
    paid.ticks = attempt->startTicks;
    _pendingData.RemoveAttempt(id, paid.ticks);
    // A match used its payment up without a grant: no transaction of the store is left for it.
    if (was == State::UsedUp) return GrantNow(id);
    if (MatchGrant* taken = GrantedOnPaymentOf(number)) {
      // Another purchase of the pack, newer or left by an earlier launch, was granted for what
      // may be this one's payment: the store holds one payment for the two, and this answer
      // says whose it is. It settles that grant, and the other purchase waits for its own
      // payment again, unless the store refused it.
      taken->isSettled = true;
      const auto other = _attempts.find(taken->attempt);
      if (other != _attempts.end() && other->second.state == State::MatchRefused) {
        other->second.state = State::Refused;
      } else {
        if (other != _attempts.end()) other->second.state = State::Pending;
        _pendingData.list.push_back(taken->item);
      }
      _pendingData.Save();
      return;
    }
    // Known to be this purchase's first grant, however soon after another of the pack.
    GrantNow(id);
  } else {
    if (const auto first = std::ranges::find(_pendingData.list, id, &PendingItem::id);
        first != _pendingData.list.end()) {
      paid = *first;
      _pendingData.RemoveById(id);
    } else {
      paid.SetTime(WallClock::UtcNow());
    }
    if (!OnPurchased(id)) return;
  }
  // Only a store that lists its transactions can tell which one this was.
  if (_listener->HasPurchasesInstance()) {
    PendingItem answered;
    answered.SetTime(WallClock::UtcNow());
    paid.answeredTicks = std::max(answered.ticks, paid.ticks);
    _pendingData.granted.push_back(paid);
    _pendingData.Save();
  }
}

void IAPTransactionHandler::HandlePurchaseFailure(const std::string& id, const std::string& reason,
                                                  int number) {
  if (!IsInitialized()) return LogError("HandlePurchaseFailure: Not initialized");
  const std::string lower = ToLowerAscii(reason);
  Attempt* attempt = FindAttempt(id, number);
  PendingItem* item = attempt ? _pendingData.FindAttempt(id, attempt->startTicks) : nullptr;
  if (Contains(lower, "deferred") || Contains(lower, "pending")) {
    // A purchase that the store reports pending is still the same attempt.
    if (!attempt) {
      AddPending(id, true);
    } else if (item) {
      item->isFromPending = true;
      _pendingData.Save();
      RequestMatch();
      ResetPollingState();
    }
    return;
  }
  const bool isDefinitive = std::ranges::any_of(
      kDefinitiveWords, [&lower](std::string_view word) { return Contains(lower, word); });
  if (!isDefinitive) return;
  if (!attempt) {
    _pendingData.RemoveById(id);
    return;
  }
  if (attempt->state == State::MatchGranted) attempt->state = State::MatchRefused;
  if (attempt->state != State::Pending) return;
  attempt->state = State::Refused;
  if (item) _pendingData.RemoveAttempt(id, attempt->startTicks);
}

bool IAPTransactionHandler::IsRepeat(const std::string& id) const {
  const auto last = _rewardedTime.find(id);
  return last != _rewardedTime.end() && Time::Real() - last->second < REWARD_DUPLICATE_WINDOW;
}

bool IAPTransactionHandler::OnPurchased(const std::string& id) {
  if (IsRepeat(id)) return false;
  GrantNow(id);
  return true;
}

void IAPTransactionHandler::GrantNow(const std::string& id) {
  _rewardedTime[id] = Time::Real();
  if (const auto handler = _productHandlers.find(id); handler != _productHandlers.end()) {
    handler->second.grant();
  }
}

void IAPTransactionHandler::CheckCustomerInfoTransactions(const CustomerInfo& info) {
  WhenGrantsAllowed({this, [this, info] { Match(info); }});
}

void IAPTransactionHandler::Match(const CustomerInfo& info) {
  for (const StoreTransaction& listed : info.nonSubscriptionTransactions) {
    _firstListed.try_emplace(listed.transactionId, Time::Real());
  }
  _transactionList.CleanUpTransactions(info);
  std::vector<StoreTransaction> found = _transactionList.FindNewTransactions(info);
  if (found.empty()) return;
  const ::BriskoSDK::PaysFor paysFor{this,
                                     [this](const PendingItem& item, const StoreTransaction& paid) {
                                       return PaysFor(item, paid);
                                     }};
  // What was granted on the store's own answer takes its transaction first, granting nothing.
  std::vector<PendingItem> unclaimed = _pendingData.granted;
  MatchTransactions(unclaimed, found, MAX_TRANSACTION_MATCH_WINDOW, MAX_TRANSACTION_MATCH_WINDOW,
                    true, paysFor);
  // A purchase not yet asked of the store cannot have been paid: no payment is its.
  std::vector<PendingItem> unmatched;
  std::vector<PendingItem> recording;
  for (const PendingItem& item : _pendingData.list) {
    (IsRecording(item) ? recording : unmatched).push_back(item);
  }
  const std::vector<PaidItem> matched =
      MatchTransactions(unmatched, found, MAX_TRANSACTION_MATCH_WINDOW, MAX_SECONDS_DELTA,
                        IS_HANDLE_STARTED_TRANSACTIONS, paysFor);
  unmatched.insert(unmatched.end(), recording.begin(), recording.end());

  // A grant that the duplicate window would take for a repeat stays owed: its item pending and its
  // transaction unseen, for a later match or the next launch.
  std::vector<PaidItem> grants;
  std::vector<std::string> owed;
  std::vector<std::string> grantedIds;
  for (const PaidItem& match : matched) {
    const std::string& id = match.item.id;
    if (IsRepeat(id) || std::ranges::find(grantedIds, id) != grantedIds.end()) {
      unmatched.push_back(match.item);
      owed.push_back(match.paid.transactionId);
      continue;
    }
    grantedIds.push_back(id);
    grants.push_back(match);
  }
  // The records are settled before the grants; the frame's save holds both.
  std::vector<std::pair<PendingItem, bool>> usedUp;
  std::erase_if(_pendingData.list, [&](const PendingItem& item) {
    if (std::ranges::find(unmatched, item) != unmatched.end()) return false;
    const bool isGranted = std::ranges::find(grants, item, &PaidItem::item) != grants.end();
    usedUp.emplace_back(item, isGranted);
    return true;
  });
  for (const auto& [item, isGranted] : usedUp) {
    const int owner = OwnerOf(item);
    if (owner != 0) _attempts[owner].state = isGranted ? State::MatchGranted : State::UsedUp;
    if (!isGranted) OnUsedUpWithoutGrant.Raise(item.id);
  }
  // An answer an hour late settles nothing: by then the records it would correct are gone too.
  const DateTime now = WallClock::UtcNow();
  std::erase_if(_matchGrants, [&now](const MatchGrant& grant) {
    return grant.isSettled ||
           (now - grant.paid.purchaseDate).TotalMinutes() > PENDING_CLEANUP_THRESHOLD_MINUTES;
  });
  for (const PaidItem& match : grants) {
    int owner = 0;
    for (const auto& [number, attempt] : _attempts) {
      if (attempt.id == match.item.id && attempt.startTicks == match.item.ticks) owner = number;
    }
    _matchGrants.push_back({match.item, match.paid, owner});
  }
  _pendingData.granted = std::move(unclaimed);
  _pendingData.Save();
  _transactionList.SaveTransactionsExcept(info, [&owed](const StoreTransaction& paid) {
    return std::ranges::find(owed, paid.transactionId) != owed.end();
  });
  for (const PaidItem& match : grants) OnPurchased(match.item.id);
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
