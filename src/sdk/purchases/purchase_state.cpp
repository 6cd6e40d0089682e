/*
 * Holds the transition table of one purchase as a pure function: a standing and an event go in,
 * and the next standing comes out with the effects asked of the caller. Nothing is stored here, so
 * the caller has to keep the returned standing itself. An empty result leaves the purchase alone,
 * while a move to the same state still counts as a move.
 */
#include "sdk/purchases/purchase_state.h"

namespace BriskoSDK {

std::optional<PurchaseMove> Move(PurchaseStanding standing, PurchaseEvent event) {
  using S = PurchaseState;
  using E = PurchaseEvent;
  // Carries the refusal mark over unchanged; the rows that set or clear it build their move by
  // hand.
  const auto to = [&standing](S state, PurchaseEffects effects = {}) {
    return PurchaseMove{{state, standing.isRefused}, effects};
  };
  switch (standing.state) {
    case S::Recording:
      if (event == E::Saved) return to(S::Pending, {.asksStore = true});
      if (event == E::SavedLate) return to(S::Recording, {.redates = true});
      if (event == E::NotSaved) return to(S::NotStarted, {.dropsRecord = true});
      // The clean-up spares a record on its way to the disk: the store is about to be asked.
      return std::nullopt;
    case S::Pending:
      if (event == E::AnswerPaid) return to(S::Paid, {.grants = true});
      if (event == E::DefinitiveFailure) return to(S::Refused, {.dropsRecord = true});
      if (event == E::StillPending) return to(S::Pending);
      if (event == E::PairedForGrant) return to(S::MatchGranted, {.grants = true});
      if (event == E::PairedForUseUp) return to(S::UsedUp, {.usesUp = true});
      if (event == E::Expired) return to(S::Expired, {.dropsRecord = true});
      return std::nullopt;
    case S::Refused:
    case S::Expired:
      // A store may correct itself, or answer after all.
      if (event == E::AnswerPaid) return to(S::Paid, {.grants = true});
      return std::nullopt;
    case S::MatchGranted:
      // No grant is asked for, since the pairing already gave one; asking again would pay out
      // twice.
      if (event == E::AnswerPaid) return to(S::Paid);
      if (event == E::DefinitiveFailure) return to(S::MatchRefused);
      if (event == E::Unpaired) return to(S::Pending);
      return std::nullopt;
    case S::MatchRefused:
      if (event == E::AnswerPaid) return to(S::Paid);
      // Its grant went elsewhere and the store has refused it, so it does not go back to waiting.
      if (event == E::Unpaired) return PurchaseMove{{S::Refused, false}, {}};
      return std::nullopt;
    case S::UsedUp:
      // Using up a payment granted nothing, so a paid answer still owes the grant here.
      if (event == E::AnswerPaid) return PurchaseMove{{S::Paid, false}, {.grants = true}};
      if (event == E::PairedForGrant) {
        // A refusal heard while used up lives only in the mark, so it picks the state here and is
        // then cleared.
        return PurchaseMove{{standing.isRefused ? S::MatchRefused : S::MatchGranted, false},
                            {.grants = true}};
      }
      if (event == E::DefinitiveFailure) return PurchaseMove{{S::UsedUp, true}, {}};
      if (event == E::Unpaired) {
        return PurchaseMove{{standing.isRefused ? S::Refused : S::Pending, false}, {}};
      }
      return std::nullopt;
    case S::Paid:
      // Every further answer is ignored.
      return to(S::Paid);
    case S::NotStarted: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace BriskoSDK
