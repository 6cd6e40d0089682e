/*
 * Redraws the row once a second and at each update from the service, and fetches when the
 * countdown reaches zero. The routine and the subscription last from OnEnable to OnDisable.
 */
#include "meta/widgets/cashout_widget.h"

#include <fmt/core.h>

#include "base/numbers.h"

using namespace hx;

namespace BriskoSDK {

void CashoutWidget::OnEnable() {
  if (!_metaService) return;
  _metaService->OnCashoutDataUpdated.Add(this, &CashoutWidget::OnCashoutDataUpdated);
  _hasFetchedOnZero = false;
  _countdown = StartRoutine(CountdownRoutine());
}

void CashoutWidget::OnDisable() {
  if (_metaService) {
    _metaService->OnCashoutDataUpdated.Remove(this, &CashoutWidget::OnCashoutDataUpdated);
  }
  _countdown.Stop();
}

// Only the countdown fetches: an answer that still stands at zero must not ask again at once.
void CashoutWidget::OnCashoutDataUpdated(const CashoutDataInfo&) {
  _hasFetchedOnZero = false;
  UpdateCashoutDisplay();
}

bool CashoutWidget::UpdateCashoutDisplay() {
  const CashoutDataInfo& cashout = _metaService->CurrentCashoutData();
  const TimeSpan left = cashout.TimeLeft();
  if (!cashout.hasNextCashoutInSeconds) {
    ShowTimer("");
  } else if (IsCashoutReady(cashout) || left <= TimeSpan{}) {
    ShowWord("CASHOUT");
    // Zero calls for a fetch only while cashing out is not yet enabled.
    return !IsCashoutReady(cashout);
  } else {
    // Total hours, so that a day and two hours reads 26:00:00.
    ShowTimer(fmt::format("{:02}:{:02}:{:02}", TruncateToInt(left.TotalHours()), left.Minutes(),
                          left.Seconds()));
  }
  return false;
}

Routine CashoutWidget::CountdownRoutine() {
  while (_metaService) {
    const bool isAtZero = UpdateCashoutDisplay();
    // The first tick at zero finds false and fetches; the next finds true and stays quiet, until
    // an update or a time above zero clears the flag.
    const bool hadFetched = std::exchange(_hasFetchedOnZero, isAtZero);
    if (isAtZero && !hadFetched) _metaService->FetchGameData();
    co_await Seconds{1};
  }
}

}  // namespace BriskoSDK
