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
  /// Records a purchase as pending and answers the attempt it belongs to (0: none recorded), for
  /// its answer to name.
  int AddPending(const std::string& id, bool isFromPending);
  /// `attempt` 0 stands for the newest attempt of `id`.
  void HandlePurchaseSuccess(const std::string& id, int attempt = 0);
  void HandlePurchaseFailure(const std::string& id, const std::string& reason, int attempt = 0);
  /// The grant, at most once a second per id. False when it was taken for a repeat.
  bool OnPurchased(const std::string& id);
  /// Matches the store's new transactions against the pending purchases.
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

  /// Whether `transaction` may have paid for `item`: its pack, and dated no earlier than the
  /// attempt, give or take the store's clock.
  bool PaysFor(const PendingItem& item, const platform::StoreTransaction& transaction) const;
  /// Runs `work` now, or once grants are allowed.
  void WhenGrantsAllowed(hx::Action work);
  void RequestCustomerInfo(CustomerInfoCallback onInfo);
  /// Matches against the items of `before` that are still to be matched, then marks all the store's
  /// transactions seen but those that may be the purchase `running` has just begun.
  void MatchEarlierThenMarkSeen(const platform::CustomerInfo& info, std::vector<PendingItem> before,
                                const PendingItem* running);
  /// Grants a matched item. False when the duplicate window took it for a repeat.
  bool Grant(const PendingItem& item);
  /// Matches `items` against the new transactions `found` and grants what is owed; the matched
  /// items that were settled leave the stored list. Answers the transactions of the grants that
  /// are still owed, which must stay unseen.
  std::vector<std::string> MatchAndGrant(std::vector<PendingItem> items,
                                         std::vector<platform::StoreTransaction> found);
  void StartupCheck();
  void Poll();
  void LogError(const std::string& message) const;

  std::map<std::string, ProductHandler> _productHandlers;
  std::map<std::string, double> _rewardedTime;
  hx::Ref<PurchasesListener> _listener;
  TransactionsList _transactionList;
  IAPPendingData _pendingData;
  /// The newest attempt of `id`, or 0.
  int LatestAttempt(const std::string& id) const;

  /// A purchase begun in this run and not yet answered.
  struct Attempt {
    std::string id;
    int64_t startTicks = 0;
    /// A match granted it before its answer came.
    bool granted = false;
  };
  std::map<int, Attempt> _attempts;
  std::map<std::string, int> _latestAttempt;
  int _lastAttempt = 0;
  std::vector<hx::Action> _held;
  float timer = 0;
  int consecutiveFailures = 0;
  float currentPollInterval = TRANSACTION_POLL_INTERVAL;
};

}  // namespace BriskoSDK
