/*
 * Checks `Move`, which takes a purchase's standing and an event and returns the next standing with
 * the effects to carry out, or nothing when the event has no place in that state. One test
 * compares it with a table of single steps; the other chains steps, feeding each resulting
 * standing into the next call. No app or engine is needed, as all state is passed in and returned.
 */
#include "sdk/purchases/purchase_state.h"

#include <gtest/gtest.h>

namespace BriskoSDK {
namespace {

using S = PurchaseState;
using E = PurchaseEvent;

// One expected step. An empty `to` means that the event is not accepted in that state, which
// differs from a move that stays in place without effects. The flag after a state is `isRefused`:
// a used-up purchase that was refused keeps it, so unpairing leads to Refused instead of Pending.
struct Row {
  PurchaseStanding from;
  PurchaseEvent event;
  std::optional<PurchaseMove> to;
};

// The table of the reconciliation's header, row by row.
const Row kRows[] = {
    {{S::Recording}, E::Saved, PurchaseMove{{S::Pending}, {.asksStore = true}}},
    {{S::Recording}, E::SavedLate, PurchaseMove{{S::Recording}, {.redates = true}}},
    {{S::Recording}, E::NotSaved, PurchaseMove{{S::NotStarted}, {.dropsRecord = true}}},
    {{S::Recording}, E::AnswerPaid, std::nullopt},
    {{S::Recording}, E::PairedForGrant, std::nullopt},
    {{S::Recording}, E::Expired, std::nullopt},
    {{S::Pending}, E::AnswerPaid, PurchaseMove{{S::Paid}, {.grants = true}}},
    {{S::Pending}, E::DefinitiveFailure, PurchaseMove{{S::Refused}, {.dropsRecord = true}}},
    {{S::Pending}, E::StillPending, PurchaseMove{{S::Pending}, {}}},
    {{S::Pending}, E::PairedForGrant, PurchaseMove{{S::MatchGranted}, {.grants = true}}},
    {{S::Pending}, E::PairedForUseUp, PurchaseMove{{S::UsedUp}, {.usesUp = true}}},
    {{S::Pending}, E::Expired, PurchaseMove{{S::Expired}, {.dropsRecord = true}}},
    {{S::Pending}, E::Unpaired, std::nullopt},
    {{S::Refused}, E::AnswerPaid, PurchaseMove{{S::Paid}, {.grants = true}}},
    {{S::Refused}, E::PairedForGrant, std::nullopt},
    {{S::Expired}, E::AnswerPaid, PurchaseMove{{S::Paid}, {.grants = true}}},
    {{S::Expired}, E::PairedForGrant, std::nullopt},
    {{S::MatchGranted}, E::AnswerPaid, PurchaseMove{{S::Paid}, {}}},
    {{S::MatchGranted}, E::DefinitiveFailure, PurchaseMove{{S::MatchRefused}, {}}},
    {{S::MatchGranted}, E::Unpaired, PurchaseMove{{S::Pending}, {}}},
    {{S::MatchRefused}, E::AnswerPaid, PurchaseMove{{S::Paid}, {}}},
    {{S::MatchRefused}, E::Unpaired, PurchaseMove{{S::Refused}, {}}},
    {{S::UsedUp}, E::AnswerPaid, PurchaseMove{{S::Paid}, {.grants = true}}},
    {{S::UsedUp}, E::PairedForGrant, PurchaseMove{{S::MatchGranted}, {.grants = true}}},
    {{S::UsedUp}, E::DefinitiveFailure, PurchaseMove{{S::UsedUp, true}, {}}},
    {{S::UsedUp}, E::Unpaired, PurchaseMove{{S::Pending}, {}}},
    {{S::UsedUp, true}, E::Unpaired, PurchaseMove{{S::Refused}, {}}},
    {{S::UsedUp, true}, E::AnswerPaid, PurchaseMove{{S::Paid}, {.grants = true}}},
    {{S::UsedUp, true}, E::PairedForGrant, PurchaseMove{{S::MatchRefused}, {.grants = true}}},
    {{S::NotStarted}, E::AnswerPaid, std::nullopt},
};

TEST(PurchaseMoves, FollowTheTableRowByRow) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(testing::Message()
                 << "state " << static_cast<int>(row.from.state) << " refused "
                 << row.from.isRefused << " event " << static_cast<int>(row.event));
    // Compares effects as well as standing, so a row that names no effect also demands that none
    // is set.
    EXPECT_EQ(Move(row.from, row.event), row.to);
  }
}

TEST(PurchaseMoves, APaidPurchaseIgnoresEverythingAndGrantsOnlyOnce) {
  // Casts each number up to `Expired` to an event, so an event declared after `Expired` would be
  // left out of this check.
  for (int event = 0; event <= static_cast<int>(E::Expired); ++event) {
    EXPECT_EQ(Move({S::Paid}, static_cast<E>(event)), (PurchaseMove{{S::Paid}, {}}));
  }
  // Whatever way a purchase goes, it is granted at most once while it is not handed back.
  const E kPath[] = {E::Saved, E::PairedForUseUp, E::PairedForGrant, E::AnswerPaid, E::AnswerPaid};
  // The default standing must accept `Saved`. The path then runs Pending, UsedUp, MatchGranted,
  // Paid, Paid, and only the step to MatchGranted grants; the store's later answer finds the
  // purchase already granted.
  PurchaseStanding standing;
  int grants = 0;
  for (const E event : kPath) {
    const std::optional<PurchaseMove> move = Move(standing, event);
    // Stops the test before an empty move is dereferenced below.
    ASSERT_TRUE(move);
    grants += move->effects.grants ? 1 : 0;
    standing = move->standing;
  }
  EXPECT_EQ(standing.state, S::Paid);
  EXPECT_EQ(grants, 1);
}

}  // namespace
}  // namespace BriskoSDK
