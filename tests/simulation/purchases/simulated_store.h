#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/store_purchases.h"

namespace purchases_sim {

/// What the store keeps whatever happens to the phone: its paid transactions, dated by its own
/// clock, and the purchases waiting for someone's approval.
struct StoreServer {
  /// What the world knows of a payment beside what the store lists.
  struct Payment {
    /// When the purchase that made it was asked of the store, by the phone's clock.
    hx::DateTime purchaseStart{0, hx::DateTime::Zone::Utc};
    /// The app heard the store's answer that it was paid, and could save what it heard.
    bool isAnswered = false;
    /// The app heard that answer, whether or not it could save it.
    bool isAnswerHeard = false;
    /// When the app first heard that answer, by the phone's clock.
    std::optional<hx::DateTime> answerHeardAt;
    /// No purchase of this install made it: another phone on the same account did, or this one
    /// before the game was installed again.
    bool isForeign = false;
    /// An earlier build saw it and granted it, before the ledger was kept.
    bool isFromEarlierBuild = false;
    /// When a list that named it first reached the app, by the phone's clock (or the latest that
    /// clock showed since its purchase, when it jumped back since), in a launch whose
    /// disk then took what the app heard: one heard while the disk refused, and lost to a kill,
    /// leaves the app as if it had never been listed.
    std::optional<hx::DateTime> firstListed;
    /// When a list that named it first reached the app since the disk last took a write.
    std::optional<hx::DateTime> listedUnsaved;
    /// The number, in `listsSent`, of that list; 0 while none has named it. Unlike the phone's
    /// clock, which may jump, it orders the list against the app's other news.
    int firstListedBy = 0;
    /// The number, in `listsSent`, of the last list that reached the app without naming it.
    int lastLeftOutBy = 0;
  };
  /// A deferred purchase not yet approved or declined.
  struct Deferred {
    std::string productId;
    hx::DateTime purchaseStart{0, hx::DateTime::Zone::Utc};
  };

  /// A purchase the store was asked for, by the phone's clock.
  struct Ask {
    std::string productId;
    hx::DateTime asked{0, hx::DateTime::Zone::Utc};
    /// The number of lists that had reached the app when it heard an answer that settles it (paid,
    /// cancelled or declined); none before that.
    std::optional<int> closedAfterLists;
    /// That answer's outcome reached the disk: a later launch knows it too.
    bool isCloseSaved = false;
    /// The latest the phone's clock showed since the ask, when it has jumped back since: a launch
    /// then may have found the purchase as old as that made it.
    std::optional<hx::DateTime> latestShown;
    /// The launch that asked: only a tap of that launch can be this ask's.
    int launch = 0;
  };

  std::vector<platform::StoreTransaction> transactions;
  std::vector<Ask> asks;
  /// One for each transaction, in the same order.
  std::vector<Payment> payments;
  std::vector<Deferred> awaitingApproval;
  /// How far the store's clock runs ahead of the phone's, in seconds (negative: behind).
  double skewSeconds = 0;
  int nextTransaction = 1;
  /// The lists that have reached the app, counted.
  int listsSent = 0;
  /// The launch under way, numbered from 1.
  int launch = 0;
  /// The payments whose first list reached the app since the disk last took a write.
  std::vector<size_t> listedUnsaved;

  /// Records a payment made now, by the store's clock, for a purchase begun at `purchaseStart`;
  /// answers its index.
  size_t RecordPaid(const std::string& productId, hx::DateTime purchaseStart,
                    bool isForeign = false);
  int PaidOf(const std::string& productId) const;
  /// Notes the payments that `info`, on its way to the app now, names for the first time, and
  /// those it leaves out.
  void NoteListed(const platform::CustomerInfo& info);
  /// The first listings heard since the disk last took a write reached it with what the app
  /// heard (`isKept`), or died with the launch.
  void KeepListings(bool isKept);
};

/// How the store answers a request for the customer's transactions.
/// How the store answers a request for the customer's transactions: at once, late, from its cache,
/// with an error, never (a store that cannot list), naming one payment twice, or only its newest.
enum class ListMode { Fast, Slow, Stale, Failing, Silent, Doubled, Recent };

/// The store as the app sees it within one launch: sheets it shows, answers on their way, and
/// requests for the transaction list. Every answer comes when the world says, never inside the
/// call that asked. What is on its way dies with the launch; the server does not.
class SimulatedStore final : public platform::StorePurchases {
 public:
  /// A store sheet shown for one purchase, until the player or the store settles it.
  struct Sheet {
    int number = 0;
    /// Its place in the server's asks.
    size_t ask = 0;
    std::string productId;
    OnPurchase onDone;
    /// When the store was asked, by the phone's clock.
    hx::DateTime asked{0, hx::DateTime::Zone::Utc};
  };

  SimulatedStore(StoreServer& server, std::vector<platform::StorePackage> packages);

  void Configure(const platform::StoreConfiguration&) override {}
  void SetDebugLogs(bool) override {}
  void SetAttributes(const hx::OrderedMap<std::string>&) override {}
  void GetOfferings(platform::OnResult<platform::StoreOfferings> onDone) override;
  void PurchasePackage(const platform::StorePackage& package, OnPurchase onDone) override;
  void PurchaseProduct(const std::string& productId, const std::string& type,
                       OnPurchase onDone) override;
  void RestorePurchases(platform::OnResult<platform::CustomerInfo> onDone) override;
  void GetCustomerInfo(platform::OnResult<platform::CustomerInfo> onDone) override;

  /// Delivers what is due by `now` (seconds of the world's time), oldest first.
  void Deliver(double now);
  /// Sends an answer to the app after `delay` seconds.
  void Send(double now, double delay, std::function<void()> answer);
  /// Pushes the customer's transactions unasked.
  void Push();
  /// Whether anything is still on its way.
  bool IsIdle() const { return _queue.empty(); }
  /// Drops everything on its way, as the app's death does.
  void Forget();

  std::vector<Sheet> sheets;
  ListMode listMode = ListMode::Fast;
  /// The world's time as of the last delivery, for requests made since.
  double now = 0;
  int purchaseCalls = 0;
  /// Told of every purchase the store is asked for, as it is asked.
  std::function<void(const std::string& productId)> onAsked;

 private:
  struct Due {
    double at;
    int64_t order;
    std::function<void()> answer;
  };

  StoreServer& _server;
  std::vector<platform::StorePackage> _packages;
  std::deque<Due> _queue;
  int64_t _order = 0;
  int _nextSheet = 1;
  /// The list as `listMode` has the store hand it out now.
  platform::CustomerInfo Listed();

  /// A snapshot of the list taken earlier, handed out for stale answers.
  std::optional<platform::CustomerInfo> _stale;
};

}  // namespace purchases_sim
