// The label on which new coins rise above a coin card, and the two numbers that it drives.

#include "base/numbers.h"
#include "meta/animate.h"
#include "meta/widgets/coin_card_controller.h"
#include "shared/numbers/number_manager.h"

using namespace hx;

namespace BriskoSDK {

// The restored balance was announced before any panel existed.
void CoinCardController::ResetCoinLabel() {
  // Must come before ShowLatestBalance, which looks up one of the manager's numbers.
  if (_numberManager) _numberManager->Init();
  if (_newCoinAmountLabel) {
    _newCoinAmountLabel->Rectangle().SetAnchoredPosition({0, _traits.HIDDEN_Y_POSITION});
  }
  if (IsBKUser()) _latestCoinBalance = _metaService->CurrentBalance().coinBalance;
  ShowLatestBalance();
}

void CoinCardController::SetNumber(const char* id, int64_t value) const {
  if (const auto number = _numberManager ? _numberManager->GetNumber(id) : nullptr) {
    number->Set(value);
  }
}

void CoinCardController::ShowLatestBalance() {
  // Only the sum starts afresh; the label's own number keeps its last figure until AddCoins next
  // writes it.
  _accumulatedCoinAmount = 0;
  SetNumber(_traits.balanceNumber, _latestCoinBalance);
}

void CoinCardController::AddCoins(int64_t coins) {
  // Coins that arrive while the label is up are summed: 50 and then 20 read as 70.
  _accumulatedCoinAmount = SaturatingAdd(_accumulatedCoinAmount, coins);
  SetNumber(_traits.addedNumber, _accumulatedCoinAmount);
}

// Callers add new coins through AddCoins first, so that the label rises with the right sum. While
// the label is up the new balance is only stored, and CoinLabelHideRoutine shows it at the end.
void CoinCardController::AnnounceBalance(int64_t balance, bool hasNewCoins) {
  using enum CoinLabelState;
  _latestCoinBalance = balance;
  // With no label to go down again, nothing later would bring the balance up.
  if (!_newCoinAmountLabel || !Owner().IsActive()) return ShowLatestBalance();
  // Runs beside the label's routine and not through RestartCoinLabel, which would cut the movement
  // short.
  if (_coinLabelState != Hidden) StartRoutine(PunchScaleRoutine());
  switch (_coinLabelState) {
    case Hidden:
      return hasNewCoins ? RestartCoinLabel(CoinLabelShowAndHoldRoutine()) : ShowLatestBalance();
    // The routine under way still has its whole hold ahead, so it needs no restart.
    case Showing: return;
    // The hold starts again: with 2 seconds, coins after 1.5 keep the label up for 3.5 in all.
    case Visible: return RestartCoinLabel(CoinLabelVisibleRoutine());
    case Hiding: return RestartCoinLabel(CoinLabelShowAndHoldRoutine());
  }
}

void CoinCardController::RestartCoinLabel(Routine routine) {
  // Two of these at once would both move the label and overwrite _coinLabelState.
  _coinLabelRoutine.Stop();
  _coinLabelRoutine = StartRoutine(std::move(routine));
}

Routine CoinCardController::MoveCoinLabel(float from, float to) {
  return Animate(_coinLabelAnimationTime, [this, from, to](float share) {
    _newCoinAmountLabel->Rectangle().SetAnchoredPosition({0, Lerp(from, to, share)});
  });
}

Routine CoinCardController::CoinLabelShowAndHoldRoutine() {
  _coinLabelState = CoinLabelState::Showing;
  co_await MoveCoinLabel(_traits.HIDDEN_Y_POSITION, _traits.VISIBLE_Y_POSITION);
  // Each stage awaits the next, so _coinLabelRoutine stands for the whole chain, and a restart
  // replaces whichever stage is running.
  co_await CoinLabelVisibleRoutine();
}

Routine CoinCardController::CoinLabelVisibleRoutine() {
  _coinLabelState = CoinLabelState::Visible;
  co_await Seconds{_coinLabelShowDuration};
  co_await CoinLabelHideRoutine();
}

Routine CoinCardController::CoinLabelHideRoutine() {
  _coinLabelState = CoinLabelState::Hiding;
  co_await MoveCoinLabel(_traits.VISIBLE_Y_POSITION, _traits.HIDDEN_Y_POSITION);
  _coinLabelState = CoinLabelState::Hidden;
  ShowLatestBalance();
}

Routine CoinCardController::PunchScaleRoutine() {
  return AnimateLinear(_punchAnimationTime, [this](float t) {
    _newCoinAmountLabel->Owner().SetLocalScale(
        Vec3(Lerp(1.0f, _punchScaleAmount, ThereAndBack(t))));
  });
}

}  // namespace BriskoSDK
