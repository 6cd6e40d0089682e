#include "sdk/purchases/iap_transaction_handler.h"

#include <algorithm>

#include "base/clock.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/scene/time.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/purchases/payment_matching.h"

namespace BriskoSDK {

using namespace hx;
using platform::CustomerInfo, platform::StoreTransaction;

namespace {

constexpr std::string_view kDefinitiveWords[] = {
    "cancel",     "already owned",   "not found",           "not available",
    "disabled",   "not initialized", "already in progress", "failed to begin",
    "no product", "no valid product"};

/// How old a purchase's record may be when the store is asked for it: the two frames of its save.
constexpr double kRecordSlackSeconds = 1;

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

bool IAPTransactionHandler::MayHavePaid(const PastMatch& match, int number) const {
  const Attempt& asking = _attempts.at(number);
  if (match.item.id != asking.id || match.attempt == number) return false;
  // A payment that a list named before this purchase was asked of the store is not its own,
  // however close their dates.
  const auto listed = _firstListed.find(match.paid.transactionId);
  if (listed == _firstListed.end() || listed->second < asking.askedAt) return false;
  const double seconds =
      PendingItem{asking.id, asking.startTicks}.SecondsFrom(match.paid.purchaseDate);
  return seconds < MAX_TRANSACTION_MATCH_WINDOW;
}

std::vector<IAPTransactionHandler::PastMatch>::iterator IAPTransactionHandler::UsedUpPaymentOf(
    int number) {
  const PendingItem own{_attempts.at(number).id, _attempts.at(number).startTicks};
  auto closest = _usedUp.end();
  for (auto used = _usedUp.begin(); used != _usedUp.end(); ++used) {
    // One whose purchase is known to be paid, or waits again, is not to be given back.
    const std::optional<State> holder = StateOf(used->attempt);
    if ((holder && *holder != State::UsedUp) || !MayHavePaid(*used, number)) continue;
    if (closest == _usedUp.end() ||
        own.SecondsFrom(used->paid.purchaseDate) < own.SecondsFrom(closest->paid.purchaseDate)) {
      closest = used;
    }
  }
  return closest;
}

std::vector<IAPTransactionHandler::PastMatch*> IAPTransactionHandler::ChainToUnpaid(
    int number, std::vector<const PastMatch*>& visited) {
  const PendingItem own{_attempts.at(number).id, _attempts.at(number).startTicks};
  std::vector<PastMatch*> candidates;
  for (PastMatch& grant : _matchGrants) {
    if (std::ranges::find(visited, &grant) == visited.end() && MayHavePaid(grant, number)) {
      candidates.push_back(&grant);
    }
  }
  // The closest first; on a tie the one listed first.
  std::ranges::stable_sort(candidates, {}, [&own](const PastMatch* grant) {
    return own.SecondsFrom(grant->paid.purchaseDate);
  });
  for (PastMatch* grant : candidates) {
    visited.push_back(grant);
    const std::optional<State> holder = StateOf(grant->attempt);
    if (!holder || *holder == State::MatchGranted || *holder == State::MatchRefused) return {grant};
    // One whose own answer said it was paid holds its payment as well: it holds this one's only
    // if its own is held by another grant in turn.
    if (*holder != State::Paid) continue;
    std::vector<PastMatch*> chain = ChainToUnpaid(grant->attempt, visited);
    if (chain.empty()) continue;
    chain.insert(chain.begin(), grant);
    return chain;
  }
  return {};
}

PendingItem IAPTransactionHandler::AnsweredNow(PendingItem item) {
  PendingItem answered;
  answered.SetTime(WallClock::UtcNow());
  item.answeredTicks = std::max(answered.ticks, item.ticks);
  return item;
}

void IAPTransactionHandler::HandOn(int number, const std::vector<PastMatch*>& chain) {
  std::vector<PastMatch>& before =
      _beforeHandOn[{_attempts.at(number).id, _attempts.at(number).startTicks}];
  for (const PastMatch* grant : chain) before.push_back(*grant);
  int holder = number;
  PendingItem holderItem{_attempts.at(number).id, _attempts.at(number).startTicks};
  for (PastMatch* grant : chain) {
    std::swap(grant->attempt, holder);
    std::swap(grant->item, holderItem);
  }
  const auto last = _attempts.find(holder);
  if (last != _attempts.end() && last->second.state == State::MatchRefused) {
    last->second.state = State::Refused;
  } else {
    if (last != _attempts.end()) last->second.state = State::Pending;
    holderItem.answeredTicks = holderItem.lenderTicks = 0;
    _pendingData.list.push_back(holderItem);
    // Should the answered purchase's own payment be listed after all, it is granted on it, and
    // the purchase that waits again is known to be paid.
    if (_listener->HasPurchasesInstance()) {
      PendingItem lent = AnsweredNow({_attempts.at(number).id, _attempts.at(number).startTicks});
      lent.lenderTicks = holderItem.ticks;
      _pendingData.granted.push_back(lent);
    }
  }
  _pendingData.Save();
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

bool IAPTransactionHandler::Redate(int number) {
  const auto found = _attempts.find(number);
  if (found == _attempts.end() || found->second.state != State::Recording) return false;
  Attempt& attempt = found->second;
  PendingItem* item = _pendingData.FindAttempt(attempt.id, attempt.startTicks);
  if (!item) return false;
  PendingItem asked = *item;
  asked.SetTime(WallClock::UtcNow());
  if (item->SecondsFrom(asked.Time()) <= kRecordSlackSeconds) return false;
  item->ticks = attempt.startTicks = asked.ticks;
  _pendingData.Save();
  return true;
}

void IAPTransactionHandler::Asking(int number) {
  const auto found = _attempts.find(number);
  if (found == _attempts.end() || found->second.state != State::Recording) return;
  found->second.state = State::Pending;
  found->second.askedAt = Time::Real();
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
    // A match used its payment up without a grant: no transaction of the store is left for it,
    // and the payment it used up is its own.
    if (was == State::UsedUp) {
      std::erase_if(_usedUp, [number](const PastMatch& used) { return used.attempt == number; });
      return GrantNow(id);
    }
    std::vector<const PastMatch*> visited;
    if (const std::vector<PastMatch*> chain = ChainToUnpaid(number, visited); !chain.empty()) {
      // Another purchase of the pack, newer or left by an earlier launch, was granted for what
      // may be this one's payment, or for the payment of a purchase known to be paid whose own
      // payment another grant may hold in turn: the store holds one payment for the two, and this
      // answer says whose it is.
      return HandOn(number, chain);
    }
    // Known to be this purchase's first grant, however soon after another of the pack.
    GrantNow(id);
    if (const auto used = UsedUpPaymentOf(number); used != _usedUp.end()) {
      // A match used up what may be this purchase's payment with another purchase's item: the
      // grant is this payment's, and the other purchase waits for its own payment again.
      // This purchase claims no payment still to be listed: the used-up one is taken for its own,
      // and one listed later is the other purchase's to be granted for.
      const auto other = _attempts.find(used->attempt);
      if (other != _attempts.end()) other->second.state = State::Pending;
      _pendingData.list.push_back(used->item);
      _pendingData.Save();
      _usedUp.erase(used);
      return;
    }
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
    _pendingData.granted.push_back(AnsweredNow(paid));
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

void IAPTransactionHandler::RememberMatches(const std::vector<PaidItem>& grants,
                                            const std::vector<PaidItem>& consumed) {
  // An answer an hour late settles nothing: by then the records it would correct are gone too.
  const DateTime now = WallClock::UtcNow();
  const auto isOld = [&now](const PastMatch& match) {
    return (now - match.paid.purchaseDate).TotalMinutes() > PENDING_CLEANUP_THRESHOLD_MINUTES;
  };
  std::erase_if(_matchGrants, isOld);
  std::erase_if(_usedUp, isOld);
  const auto remember = [this](std::vector<PastMatch>& into, const PaidItem& match) {
    int owner = 0;
    for (const auto& [number, attempt] : _attempts) {
      if (attempt.id == match.item.id && attempt.startTicks == match.item.ticks) owner = number;
    }
    PendingItem item = match.item;
    item.lenderTicks = 0;
    into.push_back({item, match.paid, owner});
  };
  for (const PaidItem& match : grants) remember(_matchGrants, match);
  for (const PaidItem& match : consumed) remember(_usedUp, match);
}

void IAPTransactionHandler::PutBackHandedOn(const PendingItem& answered) {
  const auto saved = _beforeHandOn.find({answered.id, answered.ticks});
  if (saved == _beforeHandOn.end()) return;
  for (const PastMatch& before : saved->second) {
    for (PastMatch& grant : _matchGrants) {
      if (grant.paid.transactionId == before.paid.transactionId) grant = before;
    }
  }
  _beforeHandOn.erase(saved);
}

IAPTransactionHandler::Claims IAPTransactionHandler::ClaimsOfRecords() const {
  Claims claims;
  // What was granted on the store's own answer takes its transaction first, granting nothing. An
  // answer taken for the payment of another's match grant stands as long as that purchase waits.
  const auto isLender = [this](const PendingItem& lent) {
    return std::ranges::any_of(_pendingData.list, [&lent](const PendingItem& item) {
      return item.id == lent.id && item.ticks == lent.lenderTicks;
    });
  };
  for (const PendingItem& item : _pendingData.granted) {
    if (item.lenderTicks == 0) {
      claims.answered.push_back(item);
    } else if (isLender(item)) {
      claims.lent.push_back(item);
    }
  }
  // A purchase not yet asked of the store cannot have been paid: no payment is its.
  for (const PendingItem& item : _pendingData.list) {
    (IsRecording(item) ? claims.recording : claims.waiting).push_back(item);
  }
  // Unless started purchases are handled, only one the store said was deferred may be granted.
  std::erase_if(claims.waiting, [&claims](const PendingItem& item) {
    if (IS_HANDLE_STARTED_TRANSACTIONS || item.isFromPending) return false;
    claims.ungrantable.push_back(item);
    return true;
  });
  return claims;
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
  Claims records = ClaimsOfRecords();
  auto& [answered, lent, waiting, recording, ungrantable] = records;
  // With clocks that drift the closest pair is a poor guide to whose payment is whose, and it is
  // the count of grants that must come out right: as many purchases are paired with payments as
  // can be, the oldest picking first as its window closes first, in this order of claims, so that
  // a later claim never takes a payment from an earlier one:
  //   - the purchases granted on the store's answer take their own, granting nothing;
  //   - the waiting purchases are granted, those whose grants were taken for another's answer
  //     too;
  //   - an answered purchase taken to hold another's match grant is granted on its own payment,
  //     when one no waiting purchase is granted for is close to it: that grant was the other's.
  enum Claim { kAnswered, kWaiting, kLent };
  const PaymentClaim claims[] = {
      {&answered, MAX_TRANSACTION_MATCH_WINDOW, false},
      {&waiting, MAX_SECONDS_DELTA, true},
      {&lent, MAX_SECONDS_DELTA, true, /*isClosestFirst=*/true},
  };
  const std::vector<std::vector<PaidItem>> paired = PairMost(claims, found, paysFor);
  const std::vector<PaidItem>& matched = paired[kWaiting];
  // Each found one with the item, still waiting, of the purchase whose grant it was taken to hold.
  std::vector<std::pair<PaidItem, std::optional<PendingItem>>> returned;
  for (const PaidItem& match : paired[kLent]) {
    std::optional<PendingItem> lender;
    std::erase_if(waiting, [&](const PendingItem& item) {
      if (lender || item.id != match.item.id || item.ticks != match.item.lenderTicks) return false;
      lender = item;
      return true;
    });
    returned.emplace_back(match, lender);
  }
  // The rest use up payments between the two windows without a grant, the oldest first: a newer
  // purchase that used up an older one's payment would find its own taken when it came.
  std::vector<PendingItem> unmatched = std::move(waiting);
  unmatched.insert(unmatched.end(), ungrantable.begin(), ungrantable.end());
  const std::vector<PaidItem> consumed =
      PairOldestFirst(unmatched, found, MAX_TRANSACTION_MATCH_WINDOW, paysFor);
  unmatched.insert(unmatched.end(), recording.begin(), recording.end());

  // A grant that the duplicate window would take for a repeat stays owed: its item pending and its
  // transaction unseen, for a later match or the next launch.
  std::vector<PaidItem> grants;
  std::vector<std::string> owed;
  std::vector<std::string> grantedIds;
  const auto isGrantedNow = [&](const PaidItem& match) {
    const std::string& id = match.item.id;
    if (IsRepeat(id) || std::ranges::find(grantedIds, id) != grantedIds.end()) {
      owed.push_back(match.paid.transactionId);
      return false;
    }
    grantedIds.push_back(id);
    grants.push_back(match);
    return true;
  };
  for (const PaidItem& match : matched) {
    if (!isGrantedNow(match)) unmatched.push_back(match.item);
  }
  for (const auto& [match, lender] : returned) {
    if (!isGrantedNow(match)) {
      lent.push_back(match.item);
      if (lender) unmatched.push_back(*lender);
    } else if (lender) {
      if (const int owner = OwnerOf(*lender); owner != 0) {
        _attempts[owner].state = State::MatchGranted;
      }
      std::erase(_pendingData.list, *lender);
      PutBackHandedOn(match.item);
    }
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
  RememberMatches(grants, consumed);
  // An answer taken for another's grant stands only while that purchase waits: one granted or used
  // up now had the grant's payment or its own, and the answer keeps the grant.
  std::erase_if(lent, [this](const PendingItem& entry) {
    return !_pendingData.FindAttempt(entry.id, entry.lenderTicks);
  });
  answered.insert(answered.end(), lent.begin(), lent.end());
  _pendingData.granted = std::move(answered);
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
