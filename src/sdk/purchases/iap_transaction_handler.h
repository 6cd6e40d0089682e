#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/purchases/brisko_iap_product.h"
#include "sdk/purchases/iap_pending_data.h"
#include "sdk/purchases/purchases_listener.h"
#include "sdk/purchases/transactions_list.h"

namespace BriskoSDK {

/// Makes sure that every paid pack reaches the game once: it grants direct successes, and matches
/// the store's transactions against the purchases that were started but never confirmed.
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

  /// A listener exists and at least one product handler is registered.
  bool IsInitialized() const;

  /// Keys each handler by its product's id. `owner`, when given, guards the handlers' lifetime.
  void RegisterProductHandlers(std::span<IIAPHandler* const> handlers,
                               const hx::Tracked* owner = nullptr);
  /// Records a purchase as pending and answers the attempt it begins (0: none recorded), for its
  /// answer to name.
  int AddPending(const std::string& id, bool isFromPending);
  /// `attempt` 0 stands for the newest attempt of `id`.
  void HandlePurchaseSuccess(const std::string& id, int attempt = 0);
  void HandlePurchaseFailure(const std::string& id, const std::string& reason, int attempt = 0);
  /// The grant, at most once a second per id. False when it was taken for a repeat.
  bool OnPurchased(const std::string& id);
  /// Matches the store's new transactions: first to the purchases granted on the store's own
  /// answer, which take their own, then to the pending ones, which are granted.
  void CheckCustomerInfoTransactions(const platform::CustomerInfo& info);
  void ResetPollingState();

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
    /// A match used its pending item up, with a grant or without one.
    bool matched = false;
    /// A match granted it before its answer came.
    bool granted = false;
    /// The store said it was paid; a repeat of that answer grants nothing.
    bool succeeded = false;
    /// The store said it was not paid.
    bool refused = false;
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
  /// The attempt of this run that began at the item's time, if any.
  Attempt* OwnerOf(const PendingItem& item);
  /// A later attempt of the same pack that a match granted before any answer said it was paid:
  /// the payment it was granted for may be `earlier`'s.
  Attempt* GrantedOnPaymentOf(const Attempt& earlier);
  void StartupCheck();
  void Poll();
  void LogError(const std::string& message) const;

  std::map<std::string, ProductHandler> _productHandlers;
  std::map<std::string, double> _rewardedTime;
  hx::Ref<PurchasesListener> _listener;
  TransactionsList _transactionList;
  IAPPendingData _pendingData;
  std::map<int, Attempt> _attempts;
  std::map<std::string, int> _latestAttempt;
  int _lastAttempt = 0;
  std::vector<hx::Action> _held;
  float timer = 0;
  int consecutiveFailures = 0;
  float currentPollInterval = TRANSACTION_POLL_INTERVAL;
};

}  // namespace BriskoSDK
