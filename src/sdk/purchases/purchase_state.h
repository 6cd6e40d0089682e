#pragma once

#include <optional>

namespace BriskoSDK {

/// The states of one purchase, as the reconciliation's header tells them.
enum class PurchaseState {
  Recording,
  Pending,
  NotStarted,
  Refused,
  Paid,
  MatchGranted,
  MatchRefused,
  UsedUp,
  /// Dropped by a start-up clean-up, older than its threshold.
  Expired
};

/// What may happen to a purchase.
enum class PurchaseEvent {
  /// Its record reached the disk within a second of now.
  Saved,
  /// Its record reached the disk, older than that.
  SavedLate,
  /// Its record could not reach the disk.
  NotSaved,
  AnswerPaid,
  /// An answer that refuses it for good ("cancel", ...).
  DefinitiveFailure,
  /// "deferred" or "pending".
  StillPending,
  /// The pairing gave it a payment within the grant window.
  PairedForGrant,
  /// The pairing left it only a payment within the match window.
  PairedForUseUp,
  /// The pairing no longer pairs it: its grant goes to another purchase of the pack.
  Unpaired,
  /// A start-up clean-up found its record older than the threshold.
  Expired,
};

/// One purchase's state, and whether the store refused it after it was granted or used up.
struct PurchaseStanding {
  PurchaseState state = PurchaseState::Recording;
  bool isRefused = false;
  bool operator==(const PurchaseStanding&) const = default;
};

/// What a move asks of the component that keeps the purchase.
struct PurchaseEffects {
  bool asksStore = false;
  /// Dates the record now, and saves it again.
  bool redates = false;
  bool dropsRecord = false;
  bool grants = false;
  /// Its payment was consumed without a grant.
  bool usesUp = false;
  bool operator==(const PurchaseEffects&) const = default;
};

struct PurchaseMove {
  PurchaseStanding standing;
  PurchaseEffects effects;
  bool operator==(const PurchaseMove&) const = default;
};

/// The move of a purchase in `standing` on `event`; none where the table has no row, which leaves
/// the purchase as it is.
std::optional<PurchaseMove> Move(PurchaseStanding standing, PurchaseEvent event);

}  // namespace BriskoSDK
