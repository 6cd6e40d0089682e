/*
 * Runs the countdown panel as one routine: count down, wait for the ad, show it, close. The fail
 * action sits in `_onFail` until it is either dropped just before the show action or taken out to
 * be run, and this is what keeps the two from both running. Closing and disabling both end the
 * routine through that same field.
 */
#include "ads/ui/ui_panel_pre_ad_loading_controller.h"

#include "base/log.h"
#include "base/numbers.h"
#include "engine/scene/engine.h"
#include "engine/ui/label.h"
#include "sdk/ui/ui_game_event.h"

namespace BriskoSDK {

using namespace hx;

namespace {

constexpr float kLongestWaitForAd = 4;

void Note(std::string_view line) { Log::Info("[Ad-break]: {}", line); }

}  // namespace

void UIPanelPreAdLoadingController::Init(const PanelData& data) {
  if (data && !data->panelName.empty()) _panelName = data->panelName;
  const auto request = std::dynamic_pointer_cast<UIPanelPreAdLoadingData>(data);
  if (!request) return;
  request->wasReceived = true;
  Show(request->getterIsLoaded, request->onShow, request->onFail, request->timeToShow,
       request->startingCount);
}

void UIPanelPreAdLoadingController::Show(Predicate isLoaded, Action onShow, Action onFail,
                                         float time, int count) {
  // The rejected request fails through its own action; the running countdown and its stored action
  // are untouched.
  if (_countdown.IsRunning()) {
    Note("Already visible");
    return onFail();
  }
  Note("Show popup");
  if (_panelBlack) _panelBlack->SetActive(false);
  // Stored before the routine starts, because _Hide needs it if the start fails.
  _onFail = std::move(onFail);
  _countdown = StartRoutine(CountDown(isLoaded, onShow, time, std::max(count, 0)));
  if (!_countdown.IsRunning()) _Hide();  // below an inactive object no routine starts
}

Routine UIPanelPreAdLoadingController::CountDown(Predicate isLoaded, Action onShow, float time,
                                                 int count) {
  for (int number = count; number >= 0; --number) {
    if (_textCounter) _textCounter->SetText(ToText(number));
    // Zero is shown too, so a count of 3 over 2 seconds gives four numbers of 0.5 seconds each.
    co_await RealSeconds{time / (count + 1.0)};
  }
  const double deadline = Time::Real() + kLongestWaitForAd;
  co_await Until{[&] { return isLoaded() || Time::Real() >= deadline; }};
  // Asked again because the wait also ends at the deadline.
  if (isLoaded()) {
    Note("Invoke Show Action!");
    // Must precede the show action, or a panel disabled during the ad would also report a failure.
    _onFail = nullptr;
    if (_panelBlack) _panelBlack->SetActive(true);
    onShow();
  }
  _Hide();
}

void UIPanelPreAdLoadingController::_Hide() {
  // Closed first, so that the fail action may open the panel anew.
  const Action onFail = _onFail.Take();
  _countdown.Stop();
  if (_uiEvent) _uiEvent->ClosePanel(_panelName);
  if (!onFail) return;
  Note("Invoke FAIL Action!");
  onFail();
}

void UIPanelPreAdLoadingController::Abandon() {
  _countdown.Stop();
  // While the engine quits, the fail action is not run.
  if (!Engine::Current().IsQuitting()) _onFail.Take()();
}

}  // namespace BriskoSDK
