#include "sdk/purchases/iap_transaction_handler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "base/clock.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/scene/time.h"
#include "engine/storage/stored.h"
#include "sdk/core/brisko_meta.h"

namespace BriskoSDK {

using namespace hx;
using platform::CustomerInfo, platform::StoreTransaction;

namespace {

// A declined payment was not taken: left waiting, its purchase would claim a payment of its pack
// that another phone on the same account made.
constexpr std::string_view kDefinitiveWords[] = {"cancel",
                                                 "already owned",
                                                 "not found",
                                                 "not available",
                                                 "disabled",
                                                 "not initialized",
                                                 "already in progress",
                                                 "failed to begin",
                                                 "no product",
                                                 "no valid product",
                                                 "declined"};

/// The states in which a purchase has taken a payment of the ledger.
bool IsPairedState(PurchaseState state) {
  return state == PurchaseState::MatchGranted || state == PurchaseState::MatchRefused ||
         state == PurchaseState::UsedUp;
}

/// How old a purchase's record may be when the store is asked for it: the two frames of its save.
constexpr double kRecordSlackSeconds = 1;

/// The place in the order of a payment seen before the ledger kept payments: after the records of
/// an earlier build, which have none, and not after any purchase recorded since, which only a
/// payment seen later can pay for.
constexpr int64_t kSeenBeforeTheLedger = 1;

}  // namespace

void IAPTransactionHandler::LogError(const std::string& message) const {
  BriskoMeta::LogError("[IAPTransactionHandler] " + message);
}

bool IAPTransactionHandler::IsInitialized() const { return _listener && !_productHandlers.empty(); }

void IAPTransactionHandler::RegisterProductHandlers(std::span<IIAPHandler* const> handlers,
                                                    const Tracked* owner) {
  _transactionList.Initialize();
  _pendingData.Initialize();
  const bool isFromEarlierBuild = Stored::Has(IAPPendingData::GRANTED_KEY);
  _ledger = PurchaseLedger::Read(_pendingData.list);
  // The ledger's own place may lag a purchase recorded just before the app died.
  for (const PendingItem& item : _pendingData.list) {
    _ledger.nextOrder = std::max(_ledger.nextOrder, item.order + 1);
  }
  // What was read into the ledger is stored at once, so that it is read only once.
  if (isFromEarlierBuild) Save();
  for (const PendingItem& item : _pendingData.list) {
    if (!FindPurchase(item.id, item.ticks)) Adopt(item, {State::Pending});
  }
  for (const SettledPurchase& purchase : _ledger.settled) {
    if (!FindPurchase(purchase.item.id, purchase.item.ticks)) {
      Adopt(purchase.item, StandingOf(purchase));
    }
  }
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
  if (_pendingData.Count() > 0 || !_ledger.settled.empty() || !_ledger.payments.empty())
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
  if (_settleDueAt && Time::Real() >= *_settleDueAt) {
    _settleDueAt.reset();
    WhenGrantsAllowed({this, [this] { Settle(); }});
  }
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
  const auto cleanUp = [this] { CleanUpOld(); };
  if (!_listener || !_listener->HasPurchasesInstance()) return cleanUp();
  _listener->RequestCustomerInfo({this, [this, cleanUp](const CustomerInfo& info) {
                                    WhenGrantsAllowed({this, [this, info, cleanUp] {
                                                         Match(info);
                                                         cleanUp();
                                                       }});
                                  }});
}

void IAPTransactionHandler::CleanUpOld() {
  // A grant the duplicate window held back goes first: its purchase may be one of the old ones.
  if (_settleDueAt) {
    RunAfter(static_cast<float>(REWARD_DUPLICATE_WINDOW), {this, [this] { CleanUpOld(); }});
    return;
  }
  // A record on its way to the disk is not abandoned, however old the phone's clock makes it: its
  // store is about to be asked, and the record is dated anew first when it is old.
  const std::vector<PendingItem> expired = _pendingData.CleanupOld(
      PENDING_CLEANUP_THRESHOLD_MINUTES,
      {this, [this](const PendingItem& item) { return IsRecording(item); }});
  for (const PendingItem& item : expired) Take(KeyOf(item), PurchaseEvent::Expired);
  Settle();
  for (const PendingItem& item : expired) OnExpired.Raise(item);
}

IAPTransactionHandler::Purchase* IAPTransactionHandler::FindAttempt(const std::string& id,
                                                                    int attempt) {
  if (attempt == 0) {
    const auto latest = _latestAttempt.find(id);
    if (latest == _latestAttempt.end()) return nullptr;
    attempt = latest->second;
  }
  const auto found = attempt > 0 ? _purchases.find(attempt) : _purchases.end();
  return found == _purchases.end() ? nullptr : &found->second;
}

IAPTransactionHandler::Purchase* IAPTransactionHandler::FindPurchase(const std::string& id,
                                                                     int64_t ticks) {
  for (auto& [number, purchase] : _purchases) {
    if (purchase.id == id && purchase.startTicks == ticks) return &purchase;
  }
  return nullptr;
}

IAPTransactionHandler::Purchase& IAPTransactionHandler::Adopt(const PendingItem& item,
                                                              PurchaseStanding standing,
                                                              int number) {
  if (number == 0) number = --_lastUnnumbered;
  return _purchases[number] = {item.id, item.ticks, item.order, standing};
}

void IAPTransactionHandler::Forget(const std::string& id, int64_t ticks, bool isThisRunsKept) {
  std::erase_if(_purchases, [&](const auto& entry) {
    return (entry.first < 0 || !isThisRunsKept) && entry.second.IsOf({id, ticks});
  });
}

PurchaseStanding IAPTransactionHandler::StandingOf(const SettledPurchase& purchase) {
  switch (purchase.standing) {
    case Standing::Answered: return {State::Paid};
    case Standing::Matched: return {purchase.isRefused ? State::MatchRefused : State::MatchGranted};
    case Standing::UsedUp: break;
  }
  return {State::UsedUp, purchase.isRefused};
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
    case State::Expired: return "Expired";
  }
  return "?";
}

std::optional<IAPTransactionHandler::State> IAPTransactionHandler::StateOf(int attempt) const {
  const auto found = attempt > 0 ? _purchases.find(attempt) : _purchases.end();
  if (found == _purchases.end()) return std::nullopt;
  return found->second.standing.state;
}

SettledPurchase* IAPTransactionHandler::FindSettled(const std::string& id, int64_t ticks) {
  const auto found = std::ranges::find_if(_ledger.settled, [&](const SettledPurchase& purchase) {
    return purchase.item.id == id && purchase.item.ticks == ticks;
  });
  return found == _ledger.settled.end() ? nullptr : &*found;
}

std::optional<PurchaseEffects> IAPTransactionHandler::Take(Purchase& purchase,
                                                           PurchaseEvent event) {
  const std::optional<PurchaseMove> move = Move(purchase.standing, event);
  if (!move) return std::nullopt;
  if (move->standing != purchase.standing) {
    const State was = purchase.standing.state;
    purchase.standing = move->standing;
    Store(purchase, was);
  }
  return move->effects;
}

void IAPTransactionHandler::Store(const Purchase& purchase, State was) {
  const auto waiting = std::ranges::find_if(
      _pendingData.list, [&](const PendingItem& item) { return purchase.IsOf(item); });
  SettledPurchase* settled = FindSettled(purchase.id, purchase.startTicks);
  const bool isWaiting = waiting != _pendingData.list.end();
  PendingItem item = isWaiting ? *waiting
                     : settled
                         ? settled->item
                         : PendingItem{purchase.id, purchase.startTicks, false, 0, purchase.order};
  std::optional<SettledPurchase> kept;
  switch (purchase.standing.state) {
    case State::Recording:
    case State::Pending:
      if (settled) {
        item.answeredTicks = item.answeredOrder = 0;
        item.transactionId.clear();
        _ledger.settled.erase(_ledger.settled.begin() + (settled - _ledger.settled.data()));
      }
      if (!isWaiting) _pendingData.list.push_back(item);
      return;
    case State::NotStarted:
    case State::Refused:
    case State::Expired: break;
    case State::Paid:
      // Only a store that lists its transactions can tell which one an answer was; elsewhere
      // nothing is kept. One that the ledger let go with the payment it took, as when the phone's
      // clock jumped past its keeping, has nothing left to claim: kept, it would take another's.
      if (settled || (_listener->HasPurchasesInstance() && !(IsPairedState(was) && !isWaiting))) {
        kept = {AnsweredNow(item, purchase, _ledger.TakeOrder()), Standing::Answered};
      }
      break;
    case State::MatchGranted: kept = {item, Standing::Matched}; break;
    case State::MatchRefused: kept = {item, Standing::Matched, true}; break;
    case State::UsedUp: kept = {item, Standing::UsedUp, purchase.standing.isRefused}; break;
  }
  const bool isPairing = kept && kept->standing != Standing::Answered;
  if (isWaiting && isPairing) {
    _pendingData.list.erase(waiting);
  } else if (isWaiting) {
    _pendingData.RemoveAttempt(item.id, item.ticks);
  }
  if (settled && kept) {
    *settled = *kept;
  } else if (settled) {
    _ledger.settled.erase(_ledger.settled.begin() + (settled - _ledger.settled.data()));
  } else if (kept) {
    _ledger.settled.push_back(*kept);
  }
}

void IAPTransactionHandler::Save() { _pendingData.Save(&_ledger); }

bool IAPTransactionHandler::AddPending(const std::string& id, bool isFromPending, int attempt) {
  if (!IsInitialized()) {
    LogError("AddPending: Not initialized");
    return false;
  }
  // The store's answer is matched with this purchase already pending, so that a transaction it
  // makes is never marked seen unpaid for.
  RequestMatch();
  const std::optional<PendingItem> item =
      _pendingData.AddPending(id, isFromPending, _ledger.TakeOrder());
  ResetPollingState();
  if (!item) return false;
  // A purchase not begun by a purchase process is asked of the store already.
  Purchase& purchase = Adopt(*item, {attempt > 0 ? State::Recording : State::Pending}, attempt);
  if (attempt > 0) {
    _latestAttempt[id] = attempt;
    purchase.recorded = {Time::Real(), item->Time()};
  }
  return true;
}

bool IAPTransactionHandler::Redate(int number, bool mayAge) {
  Purchase* purchase = number > 0 ? FindAttempt("", number) : nullptr;
  if (!purchase || purchase->standing.state != State::Recording) return false;
  PendingItem* item = _pendingData.FindAttempt(purchase->id, purchase->startTicks);
  if (!item) return false;
  PendingItem asked = *item;
  asked.SetTime(WallClock::UtcNow());
  // Slow frames only age a record; a clock that moved otherwise than the time that really passed
  // jumped, and would put the record's window that far from the ask.
  const std::optional<Purchase::Moment>& recorded = purchase->recorded;
  const bool isJumped = recorded && std::abs((asked.Time() - recorded->wall).TotalSeconds() -
                                             (Time::Real() - recorded->real)) > kRecordSlackSeconds;
  const bool isOld = item->SecondsFrom(asked.Time()) > kRecordSlackSeconds;
  if (!isJumped && !(mayAge && isOld)) return false;
  const std::optional<PurchaseEffects> effects = Take(*purchase, PurchaseEvent::SavedLate);
  if (!effects || !effects->redates) return false;
  item->ticks = purchase->startTicks = asked.ticks;
  purchase->recorded = {Time::Real(), asked.Time()};
  Save();
  return true;
}

bool IAPTransactionHandler::Asking(int number) {
  Purchase* purchase = number > 0 ? FindAttempt("", number) : nullptr;
  if (!purchase || !Take(*purchase, PurchaseEvent::Saved)) return false;
  // Only a payment seen from now on can be this purchase's. Should the app die before the new
  // place reaches the disk, the item keeps the place of its recording, which is earlier.
  purchase->order = _ledger.TakeOrder();
  purchase->asked = {Time::Real(), WallClock::UtcNow()};
  if (PendingItem* item = _pendingData.FindAttempt(purchase->id, purchase->startTicks)) {
    item->order = purchase->order;
  }
  return true;
}

void IAPTransactionHandler::Withdraw(int number) {
  if (Purchase* purchase = number > 0 ? FindAttempt("", number) : nullptr) {
    Take(*purchase, PurchaseEvent::NotSaved);
  }
}

bool IAPTransactionHandler::IsRecording(const PendingItem& item) const {
  return std::ranges::any_of(_purchases, [&item](const auto& entry) {
    return entry.second.standing.state == State::Recording && entry.second.IsOf(item);
  });
}

void IAPTransactionHandler::HandlePurchaseSuccess(const std::string& id, int attempt,
                                                  std::optional<StoreTransaction> paid) {
  if (!IsInitialized()) return LogError("HandlePurchaseSuccess: Not initialized");
  WhenGrantsAllowed({this, [this, id, attempt, paid] { Succeeded(id, attempt, paid); }});
}

PendingItem IAPTransactionHandler::AnsweredNow(PendingItem item, const Purchase& purchase,
                                               int64_t order) {
  // Dated as heard, even before its start when the phone's clock went back between the two: a
  // payment after its start then lies no nearer than it does to the answer, so that a later
  // purchase's payment a few minutes after that start, by the clock as it was, stays that one's.
  DateTime now = WallClock::UtcNow();
  // Asked in this run, it was answered no later than the time that really passed since: the
  // phone's clock set ahead while the sheet was up would stretch its window over payments made
  // long after it.
  if (purchase.asked) {
    const DateTime latest =
        purchase.asked->wall + TimeSpan::FromSeconds(Time::Real() - purchase.asked->real);
    if (latest < now) now = latest;
  }
  PendingItem answered;
  answered.SetTime(now);
  item.answeredTicks = answered.ticks;
  item.answeredOrder = order;
  return item;
}

void IAPTransactionHandler::Succeeded(const std::string& id, int number,
                                      const std::optional<StoreTransaction>& paid) {
  RequestMatch();
  Purchase* purchase = FindAttempt(id, number);
  if (!purchase) {
    // Not begun in this run: the first purchase of the pack still waiting is taken for it.
    const auto first = std::ranges::find(_pendingData.list, id, &PendingItem::id);
    if (first != _pendingData.list.end()) purchase = FindPurchase(first->id, first->ticks);
    if (IsRepeat(id)) {
      // Taken for a repeat of the grant just given, it goes with its record.
      if (purchase) {
        _pendingData.RemoveAttempt(purchase->id, purchase->startTicks);
        Forget(purchase->id, purchase->startTicks, false);
      }
      return;
    }
    if (!purchase) {
      // No record holds it: it counts as refused until this answer corrects that.
      PendingItem paid{id};
      paid.SetTime(WallClock::UtcNow());
      purchase = &Adopt(paid, {State::Refused});
    }
  }
  // Never asked of the store, an answer for it is someone else's; and a store may repeat its
  // answer.
  if (purchase->standing.state == State::Paid) return;
  const std::optional<PurchaseEffects> effects = Take(*purchase, PurchaseEvent::AnswerPaid);
  if (!effects) return;
  SettledPurchase* settled = FindSettled(purchase->id, purchase->startTicks);
  // A transaction of another pack is not this purchase's, whatever the answer says.
  const bool isNamed = paid && PaysFor({purchase->id}, *paid);
  if (isNamed) KeepNamedPayment(*paid, settled);
  if (!settled) {
    if (effects->grants) GrantNow(id);
    return;
  }
  // Known to be paid now, it claims its payment among the answered purchases. A match may have
  // granted it before the answer came; one used up without a grant is granted, or given a grant
  // the pairing no longer owes another purchase.
  Save();
  Settle(effects->grants ? &settled->item : nullptr);
}

void IAPTransactionHandler::KeepNamedPayment(const StoreTransaction& paid,
                                             SettledPurchase* answered) {
  if (answered) {
    answered->item.transactionId = paid.transactionId;
    if (!IsInLedger(paid) && !_transactionList.Contains(paid.transactionId)) {
      _ledger.payments.push_back({paid, _ledger.TakeOrder()});
    }
    // Entered before it is marked seen: the mark commits at once.
    Save();
  }
  // Seen now, a later list cannot offer it to another purchase of the pack, however late it comes.
  if (_listener && _listener->HasPurchasesInstance() &&
      !_transactionList.Contains(paid.transactionId)) {
    _transactionList.Keep(paid.transactionId);
  }
}

void IAPTransactionHandler::HandlePurchaseFailure(const std::string& id, const std::string& reason,
                                                  int number) {
  if (!IsInitialized()) return LogError("HandlePurchaseFailure: Not initialized");
  const std::string lower = ToLowerAscii(reason);
  Purchase* purchase = FindAttempt(id, number);
  if (Contains(lower, "deferred") || Contains(lower, "pending")) {
    // A purchase that the store reports pending is still the same attempt.
    if (!purchase) {
      AddPending(id, true);
      return;
    }
    PendingItem* item = _pendingData.FindAttempt(id, purchase->startTicks);
    if (item && Take(*purchase, PurchaseEvent::StillPending)) {
      item->isFromPending = true;
      Save();
      RequestMatch();
      ResetPollingState();
    }
    return;
  }
  const bool isDefinitive = std::ranges::any_of(
      kDefinitiveWords, [&lower](std::string_view word) { return Contains(lower, word); });
  if (!isDefinitive) return;
  if (!purchase) {
    const auto first = std::ranges::find(_pendingData.list, id, &PendingItem::id);
    if (first == _pendingData.list.end()) return;
    purchase = FindPurchase(first->id, first->ticks);
    if (!purchase) return;
  }
  // Granted or used up on a payment already, the refusal only keeps it from waiting again.
  const PurchaseStanding was = purchase->standing;
  if (Take(*purchase, PurchaseEvent::DefinitiveFailure) && purchase->standing != was &&
      FindSettled(id, purchase->startTicks)) {
    Save();
  }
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
  const auto handler = _productHandlers.find(id);
  if (handler == _productHandlers.end()) return;
  // Each grant stands alone: one that throws must not keep the others, recorded with it, from the
  // game.
  try {
    handler->second.grant();
  } catch (const std::exception& error) {
    LogError("The grant of " + id + " failed: " + error.what());
  }
}

void IAPTransactionHandler::CheckCustomerInfoTransactions(const CustomerInfo& info) {
  WhenGrantsAllowed({this, [this, info] { Match(info); }});
}

void IAPTransactionHandler::Match(const CustomerInfo& info) {
  const std::vector<StoreTransaction> found = _transactionList.FindNewTransactions(info);
  // A payment is entered while a purchase of its pack that may have made it is known: one still
  // on the store's sheet, or refused or dropped after an hour and perhaps paid after all, may
  // take it once answered, and a purchase answered paid may take any payment seen after it was
  // asked, as the phone's clock may have jumped between its start and the store's date. Other
  // payments are only marked seen, and never entered later.
  std::vector<PendingItem> known = _pendingData.list;
  for (const SettledPurchase& purchase : _ledger.settled) known.push_back(purchase.item);
  for (const PendingItem& item : AnswerableOfThisRun()) known.push_back(item);
  for (const StoreTransaction& paid : found) {
    const bool isClaimable = std::ranges::any_of(
        known, [&](const PendingItem& item) { return !IsRecording(item) && PaysFor(item, paid); });
    if (!IsInLedger(paid) && isClaimable) _ledger.payments.push_back({paid, _ledger.TakeOrder()});
  }
  const bool isEnteredLate = EnterPaymentsOfEarlierAnswers(info);
  if (!found.empty() || isEnteredLate) {
    // Marked seen in the commit that enters them into the ledger.
    Save();
    _transactionList.SaveTransactions(info);
  }
  Settle();
}

bool IAPTransactionHandler::IsInLedger(const StoreTransaction& paid) const {
  return std::ranges::any_of(_ledger.payments, [&paid](const ListedPayment& entry) {
    return entry.paid.transactionId == paid.transactionId;
  });
}

std::vector<PendingItem> IAPTransactionHandler::AnswerableOfThisRun() const {
  std::vector<PendingItem> answerable;
  for (const auto& [number, purchase] : _purchases) {
    const State state = purchase.standing.state;
    if (number > 0 && (state == State::Refused || state == State::Expired)) {
      answerable.push_back({purchase.id, purchase.startTicks, false, 0, purchase.order});
    }
  }
  return answerable;
}

bool IAPTransactionHandler::EnterPaymentsOfEarlierAnswers(const CustomerInfo& info) {
  // A purchase answered paid before its place in the order was kept (order 0: read from an
  // earlier build's records) may have had its payment seen when no ledger kept payments. Left
  // out, it would claim a newer payment within its window, which another purchase is owed.
  const auto isEarlierAnswer = [](const SettledPurchase& purchase) {
    return purchase.standing == Standing::Answered && purchase.item.order == 0;
  };
  if (std::ranges::none_of(_ledger.settled, isEarlierAnswer)) return false;
  bool isEntered = false;
  for (const StoreTransaction& paid : info.nonSubscriptionTransactions) {
    if (!_transactionList.Contains(paid.transactionId) || IsInLedger(paid)) continue;
    const bool mayBeItsOwn = std::ranges::any_of(_ledger.settled, [&](const SettledPurchase& p) {
      return isEarlierAnswer(p) && PaysFor(p.item, paid) &&
             p.item.SecondsFrom(paid.purchaseDate) < MAX_TRANSACTION_MATCH_WINDOW;
    });
    if (!mayBeItsOwn) continue;
    // Seen before every purchase of this build: only those read from the earlier one may take it.
    _ledger.payments.push_back({paid, kSeenBeforeTheLedger});
    isEntered = true;
  }
  return isEntered;
}

void IAPTransactionHandler::Settle(const PendingItem* answered) {
  const std::optional<PurchaseKey> answeredKey =
      answered ? std::optional<PurchaseKey>(KeyOf(*answered)) : std::nullopt;
  const PurchaseLedger ledgerBefore = _ledger;
  const std::vector<PendingItem> listBefore = _pendingData.list;

  // The purchases waiting that the store was asked for. Unless started purchases are handled,
  // only one the store said was deferred may be granted.
  std::vector<PendingItem> waiting;
  std::vector<PendingItem> ungrantable;
  for (const PendingItem& item : _pendingData.list) {
    if (IsRecording(item)) continue;
    (IS_HANDLE_STARTED_TRANSACTIONS || item.isFromPending ? waiting : ungrantable).push_back(item);
  }
  const LedgerPairing pairing = PairLedger(
      _ledger, std::move(waiting), std::move(ungrantable), MAX_SECONDS_DELTA,
      MAX_TRANSACTION_MATCH_WINDOW, [this](const PendingItem& item, const StoreTransaction& paid) {
        return PaysFor(item, paid);
      });
  const std::vector<std::string> grants = GrantWhatIsOwed(pairing, answeredKey);
  const std::vector<std::string> usedUp = UseUp(pairing);
  LetGoOfOld(pairing);

  // The records are settled before the grants; the frame's save holds both.
  if (_ledger != ledgerBefore || _pendingData.list != listBefore) Save();
  for (const std::string& id : usedUp) OnUsedUpWithoutGrant.Raise(id);
  for (const std::string& id : grants) GrantNow(id);
}

std::vector<std::string> IAPTransactionHandler::GrantWhatIsOwed(
    const LedgerPairing& pairing, const std::optional<PurchaseKey>& answered) {
  // Per pack, the purchases granted that the pairing no longer owes, and those it owes that were
  // not granted, the one just answered first.
  std::map<std::string, std::vector<PurchaseKey>> handedBack;
  std::map<std::string, std::vector<PurchaseKey>> gained;
  for (const SettledPurchase& purchase : _ledger.settled) {
    const PurchaseKey key = KeyOf(purchase.item);
    if (purchase.standing == Standing::Matched && !pairing.IsOwed(key)) {
      handedBack[key.first].push_back(key);
    }
  }
  if (answered) gained[answered->first].push_back(*answered);
  for (const PendingItem& item : pairing.owed) {
    const SettledPurchase* settled = FindSettled(item.id, item.ticks);
    if (!settled || settled->standing != Standing::Matched) gained[item.id].push_back(KeyOf(item));
  }

  std::vector<std::string> grants;
  for (const auto& [id, keys] : gained) {
    std::vector<PurchaseKey>& lost = handedBack[id];
    for (const PurchaseKey& key : keys) {
      const bool isAnswer = answered && key == *answered;
      if (!lost.empty()) {
        // The grant the pairing no longer owes one purchase is this one's: nothing new.
        Unsettle(lost.front());
        lost.erase(lost.begin());
        if (!isAnswer) Take(key, PurchaseEvent::PairedForGrant);
        continue;
      }
      if (isAnswer) {
        grants.push_back(id);
        continue;
      }
      // A grant that the duplicate window would take for a repeat waits for a later settling.
      if (IsRepeat(id) || std::ranges::find(grants, id) != grants.end()) {
        if (!_settleDueAt) _settleDueAt = Time::Real() + REWARD_DUPLICATE_WINDOW;
        continue;
      }
      if (const auto effects = Take(key, PurchaseEvent::PairedForGrant);
          effects && effects->grants) {
        grants.push_back(id);
      }
    }
  }
  return grants;
}

std::vector<std::string> IAPTransactionHandler::UseUp(const LedgerPairing& pairing) {
  std::vector<std::string> usedUpNow;
  for (const PurchaseKey& key : pairing.usedUp) {
    if (FindSettled(key.first, key.second)) continue;
    if (const auto effects = Take(key, PurchaseEvent::PairedForUseUp); effects && effects->usesUp) {
      usedUpNow.push_back(key.first);
    }
  }
  std::vector<PurchaseKey> released;
  for (const SettledPurchase& purchase : _ledger.settled) {
    const PurchaseKey key = KeyOf(purchase.item);
    if (purchase.standing == Standing::UsedUp && !pairing.usedUp.contains(key) &&
        !pairing.IsOwed(key)) {
      released.push_back(key);
    }
  }
  for (const PurchaseKey& key : released) Unsettle(key);
  return usedUpNow;
}

std::optional<PurchaseEffects> IAPTransactionHandler::Take(const PurchaseKey& key,
                                                           PurchaseEvent event) {
  Purchase* purchase = FindPurchase(key.first, key.second);
  return purchase ? Take(*purchase, event) : std::nullopt;
}

void IAPTransactionHandler::Unsettle(const PurchaseKey& key) {
  if (FindSettled(key.first, key.second)) Take(key, PurchaseEvent::Unpaired);
}

void IAPTransactionHandler::LetGoOfOld(const LedgerPairing& pairing) {
  // A purchase settled long enough ago goes, with the payment it took, once no purchase still
  // pending is older than the clean-up threshold: from then on none can claim that payment. A
  // start-up check clears older ones first.
  const DateTime now = WallClock::UtcNow();
  const auto minutesSince = [&now](int64_t ticks) {
    return (now - PendingItem{"", ticks}.Time()).TotalMinutes();
  };
  const bool isAnyPendingOld = std::ranges::any_of(_pendingData.list, [&](const PendingItem& item) {
    return minutesSince(item.ticks) > PENDING_CLEANUP_THRESHOLD_MINUTES;
  });
  // Nor while a purchase still waiting, or one of this run refused or dropped after an hour, was
  // asked before its payment was seen: answered paid, it may claim that payment however far the
  // phone's clock has jumped since. A purchase the pairing matched or used up that stays may
  // wait again, once an answered one takes its payment, and counts as well.
  const auto isOld = [&](const SettledPurchase& purchase) {
    return !isAnyPendingOld &&
           minutesSince(std::max(purchase.item.ticks, purchase.item.answeredTicks)) >
               kSettledKeptMinutes;
  };
  std::set<PurchaseKey> going;
  for (const SettledPurchase& purchase : _ledger.settled) {
    if (isOld(purchase)) going.insert(KeyOf(purchase.item));
  }
  std::vector<PendingItem> answerable;
  const auto isClaimable = [&](const std::string& transactionId) {
    const auto payment =
        std::ranges::find(_ledger.payments, transactionId,
                          [](const ListedPayment& entry) { return entry.paid.transactionId; });
    return payment != _ledger.payments.end() &&
           std::ranges::any_of(answerable, [&](const PendingItem& item) {
             return item.order < payment->order && PaysFor(item, payment->paid);
           });
  };
  // One that stays may keep another: until none more stays.
  for (bool isAnyKept = true; isAnyKept;) {
    answerable = _pendingData.list;
    for (const PendingItem& item : AnswerableOfThisRun()) answerable.push_back(item);
    for (const SettledPurchase& purchase : _ledger.settled) {
      if (purchase.standing != Standing::Answered && !going.contains(KeyOf(purchase.item))) {
        answerable.push_back(purchase.item);
      }
    }
    isAnyKept = 0 < std::erase_if(going, [&](const PurchaseKey& key) {
                  const auto paid = pairing.paymentOf.find(key);
                  return paid != pairing.paymentOf.end() && isClaimable(paid->second);
                });
  }
  std::set<std::string> freed;
  std::vector<PurchaseKey> gone;
  std::erase_if(_ledger.settled, [&](const SettledPurchase& purchase) {
    const PurchaseKey key = KeyOf(purchase.item);
    if (!going.contains(key)) return false;
    if (const auto paid = pairing.paymentOf.find(key); paid != pairing.paymentOf.end()) {
      freed.insert(paid->second);
    }
    gone.push_back(key);
    return true;
  });
  for (const auto& [id, ticks] : gone) Forget(id, ticks, true);
  // So do the payments that only purchases gone could have made; one that a purchase still
  // answerable may have made stays.
  int64_t oldest = std::numeric_limits<int64_t>::max();
  for (const SettledPurchase& purchase : _ledger.settled) {
    oldest = std::min(oldest, purchase.item.order);
  }
  for (const PendingItem& item : answerable) oldest = std::min(oldest, item.order);
  std::erase_if(_ledger.payments, [&](const ListedPayment& payment) {
    return freed.contains(payment.paid.transactionId) || payment.order < oldest;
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
