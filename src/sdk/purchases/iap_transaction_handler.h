#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/event.h"
#include "engine/scene/component.h"
#include "sdk/purchases/brisko_iap_product.h"
#include "sdk/purchases/iap_pending_data.h"
#include "sdk/purchases/purchase_ledger.h"
#include "sdk/purchases/purchase_state.h"
#include "sdk/purchases/purchases_listener.h"
#include "sdk/purchases/transactions_list.h"

namespace BriskoSDK {

/// Makes sure that every paid pack reaches the game once: it grants direct successes, and matches
/// the store's transactions against the purchases that were started but never confirmed.
///
/// The handler keeps a ledger ("iap_ledger") of the last hour and a half: every purchase (in the
/// pending list while it waits, in the ledger once settled) and every listed payment that one of
/// them may have made, each with its place in one order, so that a payment seen before a purchase
/// was asked of the store is never its. Each new list or answer pairs all those purchases with all
/// those payments again, and a pack gets as many grants as that pairing owes it: a grant is never
/// taken back, and a grant the pairing no longer owes one purchase goes to the next purchase it
/// owes, in place of a new one. With clocks that drift, no list or answer taken alone tells whose
/// payment is whose; the pairing of everything known does, and comes out right once the store has
/// said everything. "transactions_log" holds the ids of every transaction seen, as before; one
/// that an earlier build marked seen, when no ledger kept payments, enters the ledger once listed
/// when a purchase which that build granted on its answer may have made it.
///
/// One purchase's life. Each purchase has one record in memory that holds its state, numbered by
/// the purchase process that began it; one read from the disk, or begun by no process, is
/// numbered apart, in the state its stored entry tells. `Move` makes every move of the table
/// below; the handler then only stores what the new state keeps on the disk, and grants. The
/// stored records say what a later launch must still know:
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
///   Paid           the store answered paid, and it was      an "answered" purchase in
///                  granted, or given a grant the pairing    "iap_ledger", where the store lists
///                  no longer owed another purchase          its transactions, with the payment
///                                                           its answer named; else nothing
///   MatchGranted   the pairing gave it a payment within     a "matched" purchase in
///                  300 s of its item, and it was granted    "iap_ledger", and the payment there
///   MatchRefused   MatchGranted, then a definitive failure  as MatchGranted, marked refused
///   UsedUp         the pairing left it only a payment 300   a "usedUp" purchase in "iap_ledger",
///                  to 900 s from its item: consumed         and the payment there
///                  without a grant
///   Expired        a later launch's start-up check found    nothing
///                  the item older than 60 minutes
/// Every payment a list names is in "transactions_log" from that list on, and one an answer names
/// from that answer on.
///
/// Events from each state:
///   Recording     on the disk, dated within a second of now -> Pending; on the disk and older,
///                 the first time or after a pause, or dated before a jump of the phone's clock ->
///                 Recording (dated now, on its way to the disk); not on the disk -> NotStarted;
///                 kill -> the item, if it reached the disk, waits for the next launch's pairing
///                 or expiry; the start-up check's clean-up spares it
///   Pending       answer paid -> Paid; definitive failure -> Refused; "deferred" or "pending" ->
///                 Pending; paired within 300 s -> MatchGranted; paired 300-900 s -> UsedUp; kill
///                 -> the item waits for the next launch's pairing or expiry (read again, it is
///                 Pending); older than 60 minutes at a start-up check -> Expired
///   Refused       answer paid -> Paid (a store may correct itself)
///   Expired       answer paid -> Paid (granted)
///   MatchGranted  answer paid -> Paid (nothing more granted); definitive failure -> MatchRefused;
///                 no longer paired, its grant going to another purchase of the pack -> Pending
///   MatchRefused  answer paid -> Paid; no longer paired, its grant going to another -> Refused
///   UsedUp        answer paid -> Paid (granted); paired within 300 s -> MatchGranted, or
///                 MatchRefused when marked refused (granted either way); definitive failure ->
///                 UsedUp, marked refused; no longer paired -> Pending, or Refused when marked
///                 refused
///   Paid          every further answer is ignored
/// The pairing: an answered purchase whose answer named its payment takes that one alone, wherever
/// the clocks put it; then the other answered purchases, each with a payment within 900 s of the
/// time between its start and its answer (heard before its start, as the phone's clock went back, a
/// payment counts from the answer alone; an answer to this run's ask is dated no later
/// than the ask and the time that really passed since), or, those with none there (the clock
/// jumped), as many as can be, each with the first payment seen after it was asked, within a day of
/// it, that it can have and the others can do without (first those listed before its answer that no
/// other purchase could be granted for within 300 s: a kill with the disk full can lose the
/// sighting of one, seen again after a later ask); then as many waiting, matched and used-up
/// purchases as can be with payments within 300 s, the oldest picking first, none taking a payment
/// from one before it, though one answered may be moved on from a payment in its window, where that
/// frees it, to one seen after it was asked and before every payment in its window, within a day,
/// the first seen first (its own may lie a jump of the phone's clock away), unless one answered
/// that the pairing left without a payment may have made a payment in its window; then the waiting
/// and used-up ones left, the oldest first, with payments within 900 s, which use them up. A
/// settled purchase leaves the ledger 90 minutes after its start or answer, with the payment it
/// took, once no pending purchase is older than the 60 minutes of the clean-up and none still
/// waiting, or refused or dropped after an hour in this run, or matched or used up and kept (it
/// may wait again), was asked before that payment was seen (answered paid, it could claim it
/// however far the phone's clock jumped); one begun in this run
/// keeps its state in memory to the end of the run, and answered paid after that it stays out, its
/// payment having gone with it.
///
/// What holds after every step, across kills and however the answers interleave:
///   - each purchase's state is held by its record alone, and until the ledger lets it go the
///     disk holds of it what the row of that state says;
///   - every transaction the store holds as paid is granted exactly once, except one whose store
///     answer was lost and which is dated more than 300 s from its own purchase by the phone's
///     clock (one under 900 s may be consumed without a grant; a jump of that clock can put one
///     an hour away), and one whose purchase was dropped after 60 minutes before the store listed
///     it;
///   - nothing is granted without a payment: grants never outnumber the store's paid transactions
///     of a pack;
///   - a transaction once seen stays seen, even when a list from the store's cache leaves it out,
///     and it enters the ledger in the same commit that marks it seen;
///   - a purchase whose item is not on the disk never reaches the store; in the run that records
///     it, one not asked of the store yet is paid by no transaction (after a kill in between, the
///     next launch cannot tell, and lets it claim one);
///   - the stored lists hold the purchases of the last hour and a half, those of a run in which
///     a purchase older than an hour still waits for the start-up clean-up, those whose payment a
///     purchase still waiting, or refused or dropped in this run, or matched or used up and kept,
///     may claim, and the payments they may have made.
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
  /// How long after its start or answer a settled purchase stays in the ledger: past the clean-up
  /// threshold by twice the match window, as its payment may be dated a window after the answer,
  /// so that no purchase still pending can claim that payment.
  static constexpr double kSettledKeptMinutes =
      PENDING_CLEANUP_THRESHOLD_MINUTES + 2 * MAX_TRANSACTION_MATCH_WINDOW / 60;

  /// Until this holds, grants and matches wait, so that none lands before the game has loaded the
  /// player's data. Empty: always.
  hx::Predicate canGrant;

  /// The states of the table above; `Move` holds its rows.
  using State = PurchaseState;
  static const char* NameOf(State state);

  /// A listener exists and at least one product handler is registered.
  bool IsInitialized() const;

  /// Keys each handler by its product's id. `owner`, when given, guards the handlers' lifetime.
  void RegisterProductHandlers(std::span<IIAPHandler* const> handlers,
                               const hx::Tracked* owner = nullptr);
  /// Records a purchase as pending, under `attempt` (the number of the purchase process that began
  /// it; 0 for none), and asks for the record to reach the disk. False when nothing was recorded.
  bool AddPending(const std::string& id, bool isFromPending, int attempt = 0);
  /// Dates the record of `attempt`, not yet asked of the store, anew, as the payment's window opens
  /// when the store is asked, and asks for it to reach the disk: when the phone's clock jumped
  /// since it was dated, or, with `mayAge`, when it is more than a second old. False when nothing
  /// was dated anew.
  bool Redate(int attempt, bool mayAge = true);
  /// The record of `attempt` is on the disk, and the store is asked for it now. False when it is
  /// not, and the store must not be asked.
  bool Asking(int attempt);
  /// The purchase of `attempt` never reached the store: its record goes.
  void Withdraw(int attempt);
  /// `attempt` 0 stands for the newest attempt of `id`. `paid`, when the store named it, is the
  /// transaction the purchase made: it pays for that purchase alone.
  void HandlePurchaseSuccess(const std::string& id, int attempt = 0,
                             std::optional<platform::StoreTransaction> paid = std::nullopt);
  void HandlePurchaseFailure(const std::string& id, const std::string& reason, int attempt = 0);
  /// The grant, at most once a second per id. False when it was taken for a repeat.
  bool OnPurchased(const std::string& id);
  /// Enters the store's new transactions into the ledger, and pairs the ledger again.
  void CheckCustomerInfoTransactions(const platform::CustomerInfo& info);
  void ResetPollingState();

  /// A listed transaction used a pending purchase up without a grant, its pack's id given.
  hx::Event<const std::string&> OnUsedUpWithoutGrant;
  /// A pending purchase was dropped, older than the clean-up threshold.
  hx::Event<const PendingItem&> OnExpired;

  /// The state of a purchase begun in this run; none for one this run does not know.
  std::optional<State> StateOf(int attempt) const;
  const IAPPendingData& PendingData() const { return _pendingData; }
  const PurchaseLedger& Ledger() const { return _ledger; }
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

  /// One purchase this run knows, begun in it or read from the disk: its state lives here alone.
  /// The pending list and the ledger store what the disk must keep of it, as the table says.
  struct Purchase {
    std::string id;
    /// The time of its item, which with `id` tells its entry in the pending list or the ledger.
    int64_t startTicks = 0;
    /// Its place in the ledger's order.
    int64_t order = 0;
    PurchaseStanding standing;
    /// A moment of this run: in real seconds since the start, and by the clock.
    struct Moment {
      double real;
      hx::DateTime wall;
    };
    /// When this run dated its record, and when it asked the store for it.
    std::optional<Moment> recorded;
    std::optional<Moment> asked;
    bool IsOf(const PendingItem& item) const { return id == item.id && startTicks == item.ticks; }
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
  /// Enters the store's new transactions into the ledger, and settles it.
  void Match(const platform::CustomerInfo& info);
  void Succeeded(const std::string& id, int attempt,
                 const std::optional<platform::StoreTransaction>& paid);
  /// Marks the transaction an answer named seen, and stores it, entered into the ledger first for
  /// `answered`, when given, as that purchase's own.
  void KeepNamedPayment(const platform::StoreTransaction& paid, SettledPurchase* answered);
  bool IsInLedger(const platform::StoreTransaction& paid) const;
  /// The purchases of this run that the store refused or the clean-up dropped after an hour, in
  /// their place in the order: a paid answer may still come for each.
  std::vector<PendingItem> AnswerableOfThisRun() const;
  /// Enters the listed payments, seen already, that a purchase answered paid in an earlier build
  /// may have made; true when any was entered.
  bool EnterPaymentsOfEarlierAnswers(const platform::CustomerInfo& info);
  /// Pairs the ledger's purchases with its payments again and grants what the pairing owes. The
  /// purchase `answered`, when given, was just answered paid and is granted, or given a grant the
  /// pairing no longer owes another.
  void Settle(const PendingItem* answered = nullptr);
  /// Grants per pack what `pairing` owes beyond the grants given, `answered` first, handing each
  /// grant the pairing no longer owes on in place of a new one; answers the ids to grant now.
  std::vector<std::string> GrantWhatIsOwed(const LedgerPairing& pairing,
                                           const std::optional<PurchaseKey>& answered);
  /// Settles the waiting purchases whose payments `pairing` uses up, and lets the used-up ones it
  /// no longer pairs wait again; answers the ids of those used up now.
  std::vector<std::string> UseUp(const LedgerPairing& pairing);
  /// A settled purchase that the pairing no longer gives a payment waits for its own again,
  /// unless the store refused it.
  void Unsettle(const PurchaseKey& key);
  /// Lets go of the settled purchases no purchase still pending, or kept and able to wait again,
  /// could take the payments of, and of the payments that no purchase left may have made.
  void LetGoOfOld(const LedgerPairing& pairing);
  /// Stores the pending list and the ledger in one commit.
  void Save();
  /// Moves `purchase` on `event` by the table, and stores what the disk keeps of its new state;
  /// answers the move's effects, or none where the table has no move.
  std::optional<PurchaseEffects> Take(Purchase& purchase, PurchaseEvent event);
  std::optional<PurchaseEffects> Take(const PurchaseKey& key, PurchaseEvent event);
  /// Moves the purchase's entry to where its state keeps it: the pending list, the ledger or
  /// nowhere, `was` being the state it left. The table's pairing moves are saved by the settling
  /// that made them, others at once.
  void Store(const Purchase& purchase, State was);
  /// A record for a purchase this run did not begin; `number` 0 gives it one of its own.
  Purchase& Adopt(const PendingItem& item, PurchaseStanding standing, int number = 0);
  /// Forgets the purchase of `id` begun at `ticks`, whose records are gone; with `isThisRunsKept`,
  /// unless this run began it, as such a one keeps its state to the end of the run.
  void Forget(const std::string& id, int64_t ticks, bool isThisRunsKept);
  /// The purchase of `attempt`, or for 0 the newest attempt of `id`; null when unknown.
  Purchase* FindAttempt(const std::string& id, int attempt);
  /// The purchase of `id` begun at `ticks`, or null.
  Purchase* FindPurchase(const std::string& id, int64_t ticks);
  /// The ledger's purchase of `id` begun at `ticks`, or null.
  SettledPurchase* FindSettled(const std::string& id, int64_t ticks);
  /// The standing that the ledger's entry stores.
  static PurchaseStanding StandingOf(const SettledPurchase& purchase);
  /// Whether the item's purchase is not asked of the store yet.
  bool IsRecording(const PendingItem& item) const;
  /// The item of `purchase`, marked answered now, at `order` in the ledger's order.
  static PendingItem AnsweredNow(PendingItem item, const Purchase& purchase, int64_t order);
  void StartupCheck();
  /// Drops the pending purchases older than the clean-up threshold, once no grant is held back.
  void CleanUpOld();
  void Poll();
  void LogError(const std::string& message) const;

  std::map<std::string, ProductHandler> _productHandlers;
  std::map<std::string, double> _rewardedTime;
  hx::Ref<PurchasesListener> _listener;
  TransactionsList _transactionList;
  IAPPendingData _pendingData;
  PurchaseLedger _ledger;
  /// Every purchase of the pending list and the ledger, and every one begun in this run, by the
  /// number of the purchase process that began it; those begun elsewhere are numbered below 0.
  std::map<int, Purchase> _purchases;
  int _lastUnnumbered = 0;
  std::map<std::string, int> _latestAttempt;
  std::vector<hx::Action> _held;
  /// When a settling is due, the duplicate window of a grant it held back having passed, in real
  /// seconds since the start.
  std::optional<double> _settleDueAt;
  float timer = 0;
  int consecutiveFailures = 0;
  float currentPollInterval = TRANSACTION_POLL_INTERVAL;
};

}  // namespace BriskoSDK
