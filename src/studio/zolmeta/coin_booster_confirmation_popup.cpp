/*
 * Opens the confirmation, counts the booster's time down in it and closes it again. Show starts
 * two routines on the component, one for the text and one for the delayed Hide, and Hide stops
 * both. IsActive is shared by all instances and is set before OnOpen and cleared before OnClose,
 * so listeners already see the new state.
 */
#include "studio/zolmeta/coin_booster_confirmation_popup.h"

#include <cmath>

#include <fmt/core.h>

#include "base/static_reset.h"
#include "engine/scene/time.h"
#include "shared/routines.h"
#include "studio/zolmeta/zolmeta.h"

namespace TarsenSDK::Zolmeta {

using namespace hx;

namespace {

// The flag and the events are static and would otherwise carry listeners over from one engine run
// to the next.
const StaticReset kReset{[] {
  CoinBoosterConfirmationPopup::IsActive = false;
  CoinBoosterConfirmationPopup::OnOpen.Clear();
  CoinBoosterConfirmationPopup::OnClose.Clear();
}};

constexpr float kCallbackLag = 0.5f;

}  // namespace

std::string CoinBoosterConfirmationPopup::FormatTimeLeft(float seconds) {
  const double left = std::max(0.0f, seconds);
  return fmt::format("{:.0f}:{:02.0f}", std::floor(left / 60), std::floor(std::fmod(left, 60)));
}

void CoinBoosterConfirmationPopup::Show(Action onCompleteShowingCallback, float hideAfter) {
  IsActive = true;
  if (_animator) _animator->Play("Show");
  OnOpen.Raise();
  if (onCompleteShowingCallback) {
    // Scheduled through Routines, not as a routine of this component. With `hideAfter` 3 it is due
    // at 3.5 seconds.
    Routines::ActionDelayed(std::move(onCompleteShowingCallback), hideAfter + kCallbackLag);
  }
  StartRoutine(StartCountdown());
  StartRoutine(HideAfter(hideAfter));
}

Routine CoinBoosterConfirmationPopup::HideAfter(float seconds) {
  co_await Seconds{seconds};
  Hide();
}

Routine CoinBoosterConfirmationPopup::StartCountdown() {
  const Ref<Zolmeta> root = Zolmeta::instance();
  const auto handler = root ? root->CoinBoosterHandler() : nullptr;
  // The remaining time is read once and then lowered by one per second; ad time credited to the
  // booster later does not reach this text. From 2.5 it shows "0:02", "0:01", "0:00".
  float left = handler && handler->BoosterData()
                   ? handler->BoosterData()->TimeToExpire(static_cast<float>(Time::Real()))
                   : 0;
  while (true) {
    if (left <= 0) {
      if (_timerText) _timerText->SetText("0:00");
      co_return;
    }
    if (_timerText) _timerText->SetText(FormatTimeLeft(left));
    co_await Seconds{1};
    left -= 1;
  }
}

void CoinBoosterConfirmationPopup::Hide() {
  if (_animator) _animator->Play("Hide");
  // Also ends a pending HideAfter, so a popup closed early does not raise OnClose a second time.
  StopAllRoutines();
  IsActive = false;
  OnClose.Raise();
}

}  // namespace TarsenSDK::Zolmeta
