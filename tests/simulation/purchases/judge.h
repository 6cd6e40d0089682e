#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "simulation/purchases/simulated_store.h"

namespace purchases_sim {

/// One pack on sale, by the package id the game sells it under and the store's product id.
struct PackIds {
  const char* packageId;
  const char* productId;
};

/// What the player was promised, judged from the world's own records alone: the store's payments,
/// the purchases the player began, the grants the game kept and what the disk holds. Nothing the
/// reconciler reports and none of its constants are read; the rules are written here as promised.
class Judge {
 public:
  /// A payment within this many seconds of its purchase is granted when it is listed.
  static constexpr double kGrantWindowSeconds = 300;
  /// Farther than this from every purchase of its pack, a payment is nobody's.
  static constexpr double kMatchWindowSeconds = 900;
  /// A purchase older than this when its payment is first listed may have been dropped.
  static constexpr double kDroppedAfterMinutes = 60;
  /// A purchase is recorded, and dated, a moment before the store is asked for it.
  static constexpr double kRecordSlackSeconds = 2;
  /// The longest a tap waits for the store to be asked: the record's save, and a pause or two.
  static constexpr double kLongestTapToAskSeconds = 40;

  /// A purchase the player began.
  struct Tap {
    std::string packageId;
    hx::DateTime phoneStart;
    int launch;
    /// How far the phone's clock had jumped, since the tap, at each jump of the longest wait
    /// before an ask.
    std::vector<double> jumpsSince = {};
  };

  explicit Judge(std::vector<PackIds> packs) : _packs(std::move(packs)) {}

  /// The store is asked for a purchase of `productId`: the disk of `folder` must hold its record,
  /// dated within the slack of `phoneNow`. The phone's clock may have jumped since the record was
  /// dated: `jumpsSince` holds how far it has jumped since each of its jumps of the longest wait
  /// before an ask, the latest first.
  void CheckAsked(const std::string& folder, const std::string& productId, hx::DateTime phoneNow,
                  const std::vector<double>& jumpsSince = {}) const;
  /// A launch begins on what the last one left on the disk, which the stored settings hold now:
  /// every payment marked seen there whose purchase still waits there is in the ledger.
  void CheckDiskAtLaunch(const StoreServer& server);
  /// A paid answer that the app heard has reached the disk with a save since: the payment it named
  /// is marked seen from then on.
  void CheckAnswerSaved(const platform::StoreTransaction& named) const;
  /// After every step: a payment marked seen stays seen until a list that leaves it out reaches
  /// the app, and no pack is granted more often than the store was paid for it.
  void CheckStep(const StoreServer& server, const std::map<std::string, int>& grantsByPackage);
  /// At the end, everything listed: per payment, each one owed is granted once, and each grant
  /// pairs a payment that may be granted with a purchase of this install that may have made it,
  /// neither paired twice: its own, or one that may have claimed it.
  /// `taps` are the purchases the player began, by pack, the phone's time and launch: one whose
  /// record reached the disk and whose store was never asked may claim any payment of its pack
  /// nearby.
  void CheckEnd(const StoreServer& server, const std::map<std::string, int>& grantsByPackage,
                const std::vector<Tap>& taps) const;

  /// Payments owed and granted, and those that the rules let go, over the seeds judged.
  struct Counts {
    uint64_t owed = 0;
    uint64_t excused = 0;
  };
  const Counts& Totals() const { return _counts; }

 private:
  /// A purchase begun, which may have taken a payment listed before an answer settled it.
  struct Claimant {
    const PackIds* pack;
    hx::DateTime start;
    /// The lists that had reached the app when an answer settled it.
    std::optional<int> settledAfterLists;
    /// The other times its record may carry: never asked, it may have been dated anew after a jump
    /// of the phone's clock.
    std::vector<hx::DateTime> alsoDated = {};
    bool MayHaveClaimed(const StoreServer::Payment& payment) const;
    /// Seconds from the nearest of its times to a payment made at `paid`.
    double SecondsFrom(hx::DateTime paid) const;
  };

  const PackIds* PackOf(const std::string& id) const;

  std::vector<PackIds> _packs;
  /// The ids marked seen, each with the number of lists that had reached the app when it was
  /// last found marked.
  std::map<std::string, int> _seen;
  mutable Counts _counts;
};

}  // namespace purchases_sim
