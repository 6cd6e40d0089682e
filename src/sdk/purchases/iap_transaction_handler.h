#pragma once

#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/event.h"
#include "engine/scene/component.h"
#include "sdk/purchases/brisko_iap_product.h"
#include "sdk/purchases/iap_pending_data.h"
#include "sdk/purchases/payment_matching.h"
#include "sdk/purchases/purchases_listener.h"
#include "sdk/purchases/transactions_list.h"

namespace BriskoSDK {

/// Makes sure that every paid pack reaches the game once: it grants direct successes, and matches
/// the store's transactions against the purchases that were started but never confirmed.
///
/// One purchase's life. Each purchase is one attempt, numbered by the purchase process that began
/// it, with one state; the stored records say what a later launch must still know:
///
///   state          how it got there                         what the disk holds of it
///   -------------  ---------------------------------------  -----------------------------------
///   Recording      `AddPending`: its item is on its way to  a "pending_iap_data" item in memory;
///                  the disk, and no match may take it       the store is not asked yet
///   Pending        `Asking`: the item is on the disk and    that item ("isFromPending" true once
///                  the store's sheet is up; or the store    the store said so)
///                  said "deferred" or "pending", said
///                  nothing yet, or the time-out passed
///   NotStarted     its item could not reach the disk, so    nothing
///                  the store was never asked (`Withdraw`)
///   Refused        a definitive failure ("cancel", ...)     nothing
///   Paid           the store answered paid; granted once    a "granted_iap_data" item until the
///                  (or handed a grant, below), later        store's list names its transaction,
///                  answers grant nothing                    then that id in "transactions_log";
///                                                           a handed grant's item names the
///                                                           purchase it came from ("lenderTicks")
///   MatchGranted   a listed transaction within 300 s of     the transaction's id in
///                  the item paid for it before any answer   "transactions_log"
///   MatchRefused   MatchGranted, then a definitive failure  as MatchGranted
///   UsedUp         a listed transaction 300 to 900 s from   the transaction's id in
///                  the item: consumed without a grant       "transactions_log"
///   (expired)      a later launch's start-up check found    nothing
///                  the item older than 60 minutes
///
/// Events from each state:
///   Recording     on the disk, dated within a second of now -> Pending; on the disk and older ->
///                 Recording (dated now, on its way to the disk); not on the disk -> NotStarted;
///                 kill -> the item, if it reached the disk, waits for the next launch's matches or
///                 expiry
///   Pending       answer paid -> Paid (granted, unless a match grant that may hold its payment
///                 is handed to it); definitive failure -> Refused; "deferred" or "pending" ->
///                 Pending;
///                 match within 300 s -> MatchGranted; match 300-900 s -> UsedUp; kill -> the item
///                 waits for the next launch's matches or expiry
///   Refused       answer paid -> Paid (granted: a store may correct itself)
///   MatchGranted  answer paid -> Paid (nothing more granted); definitive failure -> MatchRefused;
///                 the paid answer of another purchase of the pack, whose payment it may hold,
///                 takes this grant -> Pending again
///   MatchRefused  answer paid -> Paid; another purchase's paid answer takes its grant -> Refused
///   UsedUp        answer paid -> Paid (granted: its payment was used up without a grant); the
///                 paid answer of another purchase of the pack, whose payment it may have used
///                 up, is granted on it -> Pending again
///   Paid          every further answer is ignored; the paid answer of another purchase whose
///                 payment its grant may hold hands that grant on, if its own payment may be in
///                 another match grant in turn, which it then takes
/// A purchase made Pending again by another's paid answer, while it waits: a payment no other
/// purchase is granted for is the answered one's own after all, which is granted on it, and this
/// one is MatchGranted again. Its own answer or expiry ends the wait as usual.
/// A match first lets the purchases granted on an answer take their payments, then grants as many
/// waiting purchases as the rest allow, the oldest picking first, and uses up what is left with
/// the oldest purchases it can be of.
///
/// What holds after every step, across kills and however the answers interleave:
///   - every transaction the store holds as paid is granted exactly once, except one dated 300 to
///     900 s from its own purchase, which may be consumed without a grant, and one whose purchase
///     was dropped after 60 minutes before the store listed it;
///   - nothing is granted without a payment: grants never outnumber the store's paid transactions
///     of a pack;
///   - a transaction once seen stays seen, even when a list from the store's cache leaves it out,
///     and it is marked seen in the same commit that settles the records it paid for, and the
///     grant with them;
///   - a purchase whose item is not on the disk never reaches the store, and one not asked of the
///     store yet is paid by no transaction;
///   - the stored lists hold no more than the purchases of the last hour that are still owed.
class IAPTransactionHandler final : public hx::Component {
 public:
  static constexpr bool IS_HANDLE_STARTED_TRANSACTIONS = true;
  static constexpr bool IS_LISTEN_TRANSACTIONS_ON_PHYSICS_STEP = true;
  static constexpr double MAX_TRANSACTION_MATCH_WINDOW = 900;
  static constexpr double MAX_SECONDS_DELTA = 300;
  static constexpr double PENDING_CLEANUP_THRESHOLD_MINUTES = 60;
  static constexpr float INITIAL_CHECK_DELAY = 3.0f;
  static constexpr float TRANSACTION_POLL_INTERVAL = 5.0f;
  static constexpr int MAX_CONSECUTIVE_FAILURES = 5;
  static constexpr float MAX_BACKOFF_INTERVAL = 60.0f;
  static constexpr float BACKOFF_MULTIPLIER = 2.0f;
  static constexpr double REWARD_DUPLICATE_WINDOW = 1.0;

  /// Until this holds, grants and matches wait, so that none lands before the game has loaded the
  /// player's data. Empty: always.
  hx::Predicate canGrant;

  /// The states of the table above.
  enum class State {
    Recording,
    Pending,
    NotStarted,
    Refused,
    Paid,
    MatchGranted,
    MatchRefused,
    UsedUp
  };
  static const char* NameOf(State state);

  /// A listener exists and at least one product handler is registered.
  bool IsInitialized() const;

  /// Keys each handler by its product's id. `owner`, when given, guards the handlers' lifetime.
  void RegisterProductHandlers(std::span<IIAPHandler* const> handlers,
                               const hx::Tracked* owner = nullptr);
  /// Records a purchase as pending, under `attempt` (the number of the purchase process that began
  /// it; 0 for none), and asks for the record to reach the disk. False when nothing was recorded.
  bool AddPending(const std::string& id, bool isFromPending, int attempt = 0);
  /// Dates the record of `attempt`, not yet asked of the store, anew when it is more than a second
  /// old, as the payment's window opens when the store is asked, and asks for it to reach the disk.
  /// False when nothing was dated anew.
  bool Redate(int attempt);
  /// The record of `attempt` is on the disk, and the store is asked for it now.
  void Asking(int attempt);
  /// The purchase of `attempt` never reached the store: its record goes.
  void Withdraw(int attempt);
  /// `attempt` 0 stands for the newest attempt of `id`.
  void HandlePurchaseSuccess(const std::string& id, int attempt = 0);
  void HandlePurchaseFailure(const std::string& id, const std::string& reason, int attempt = 0);
  /// The grant, at most once a second per id. False when it was taken for a repeat.
  bool OnPurchased(const std::string& id);
  /// Matches the store's new transactions: first to the purchases granted on the store's own
  /// answer, which take their own, then to the pending ones, which are granted.
  void CheckCustomerInfoTransactions(const platform::CustomerInfo& info);
  void ResetPollingState();

  /// A listed transaction used a pending purchase up without a grant, its pack's id given.
  hx::Event<const std::string&> OnUsedUpWithoutGrant;
  /// A pending purchase was dropped, older than the clean-up threshold.
  hx::Event<const std::string&> OnExpired;

  /// The state of a purchase begun in this run; none for one this run does not know.
  std::optional<State> StateOf(int attempt) const;
  const IAPPendingData& PendingData() const { return _pendingData; }
  const TransactionsList& Transactions() const { return _transactionList; }
  float CurrentPollInterval() const { return currentPollInterval; }
  int ConsecutiveFailures() const { return consecutiveFailures; }

  void OnPhysicsStep() override;
  void OnFrame() override;

 private:
  struct ProductHandler {
    hx::Action grant;
    /// The store's product id, when it differs from the id the handler is keyed by.
    std::string storeProductId;
  };

  /// A purchase begun in this run.
  struct Attempt {
    std::string id;
    /// The time of its pending item.
    int64_t startTicks = 0;
    State state = State::Recording;
    /// When the store was asked for it, in real seconds since the start, which no clock change
    /// moves; infinite while it was not.
    double askedAt = std::numeric_limits<double>::infinity();
  };

  /// Whether `transaction` sold the pack of `item`.
  bool PaysFor(const PendingItem& item, const platform::StoreTransaction& transaction) const;
  /// A grant of `id` less than the duplicate window ago would take a new one for a repeat.
  bool IsRepeat(const std::string& id) const;
  /// Records the grant's time and runs the id's grant action, if any.
  void GrantNow(const std::string& id);
  /// Runs `work` now, or once grants are allowed.
  void WhenGrantsAllowed(hx::Action work);
  /// Asks the store for its transactions, and matches them when they come.
  void RequestMatch();
  void Match(const platform::CustomerInfo& info);
  void Succeeded(const std::string& id, int attempt);
  /// The attempt numbered `attempt`, or for 0 the newest attempt of `id`; null when unknown.
  Attempt* FindAttempt(const std::string& id, int attempt);
  /// A payment that a match of this run granted or used up, and the purchase it took.
  struct PastMatch {
    /// The purchase the payment is taken to be of: first the one the match gave it to; a paid
    /// answer that shows it was another's hands it on.
    PendingItem item;
    platform::StoreTransaction paid;
    /// The attempt that began the item; 0 for one of an earlier launch.
    int attempt = 0;
  };

  /// The number of the attempt of this run still waiting under the item, or 0.
  int OwnerOf(const PendingItem& item) const;
  /// Whether the item's purchase is not asked of the store yet.
  bool IsRecording(const PendingItem& item) const;
  /// Whether the payment of `match` may be the one that the attempt `number` made: the match is
  /// of its pack and not its own, and its transaction was first listed after the attempt was asked
  /// of the store, within the match window of the attempt's start. However much nearer the other
  /// purchase it is, the paid answer says this one paid: should its own payment be listed after
  /// all, it is granted then.
  bool MayHavePaid(const PastMatch& match, int number) const;
  /// The match grants, each holding what may be the payment of the one before, from one that may
  /// hold the payment of `number` to one given to a purchase not known to be paid. Empty when
  /// there is no such chain.
  std::vector<PastMatch*> ChainToUnpaid(int number, std::vector<const PastMatch*>& visited);
  /// The paid answer of `number`, whose payment the chain's first grant holds: each grant moves
  /// one step to the purchase that its payment is now taken to be of, and the last grant's
  /// purchase waits for its own payment again, unless the store refused it.
  void HandOn(int number, const std::vector<PastMatch*>& chain);
  /// A purchase whose answer was taken to hold another's match grant found its own payment: the
  /// grants that its answer handed on go back to where they were.
  void PutBackHandedOn(const PendingItem& answered);
  /// The item, marked answered now.
  static PendingItem AnsweredNow(PendingItem item);
  /// The stored records as a match pairs them with payments.
  struct Claims {
    /// Granted on the store's answer, waiting for their transactions.
    std::vector<PendingItem> answered;
    /// Granted on the store's answer, taken to be paid by the grant of a purchase still waiting.
    std::vector<PendingItem> lent;
    /// Pending, and asked of the store.
    std::vector<PendingItem> waiting;
    /// Pending, and not asked of the store yet.
    std::vector<PendingItem> recording;
    /// Pending, and to be granted only once the store says they were deferred.
    std::vector<PendingItem> ungrantable;
  };
  Claims ClaimsOfRecords() const;
  /// Remembers this run's matches of the last hour, granted or used up, for the answers still to
  /// come.
  void RememberMatches(const std::vector<PaidItem>& grants, const std::vector<PaidItem>& consumed);
  /// The payment used up without a grant, with another purchase's item, that may be the one the
  /// attempt `number` made, the closest; the end of `_usedUp` when there is none.
  std::vector<PastMatch>::iterator UsedUpPaymentOf(int number);
  void StartupCheck();
  void Poll();
  void LogError(const std::string& message) const;

  std::map<std::string, ProductHandler> _productHandlers;
  std::map<std::string, double> _rewardedTime;
  hx::Ref<PurchasesListener> _listener;
  TransactionsList _transactionList;
  IAPPendingData _pendingData;
  std::map<int, Attempt> _attempts;
  std::vector<PastMatch> _matchGrants;
  /// The payments a match of this run used up without a grant, each with the item it took.
  std::vector<PastMatch> _usedUp;
  /// The match grants as they were before a paid answer's chain handed them on, by the answered
  /// purchase's id and time.
  std::map<std::pair<std::string, int64_t>, std::vector<PastMatch>> _beforeHandOn;
  /// When this run first heard of each transaction, in real seconds since the start.
  std::map<std::string, double> _firstListed;
  std::map<std::string, int> _latestAttempt;
  std::vector<hx::Action> _held;
  float timer = 0;
  int consecutiveFailures = 0;
  float currentPollInterval = TRANSACTION_POLL_INTERVAL;
};

}  // namespace BriskoSDK
