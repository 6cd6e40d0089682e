/*
 * Shows the expiry notice for a limited time, with texts, sound, vibration and length taken from
 * the remote configuration. Open fills in the texts and starts a routine that plays the opening
 * clip, waits it out, counts the showing time and closes. The routine's handle is also the showing
 * state: Open does nothing while it runs, and each way of closing stops it.
 */
#include "studio/zolmeta/notifications_popup.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "sdk/device/vibration.h"
#include "studio/app/tarsen_app.h"
#include "studio/zolmeta/zolmeta.h"

namespace TarsenSDK::Zolmeta {

using namespace hx;

namespace {

// In seconds: a remote time of 0 or below still shows the notice for 1.
constexpr float kShortestShowing = 1;

/// Read at every use, so that a fetch after start-up counts.
template <class T>
T Remote(const char* key, T fallback) {
  const Ref<App::TarsenApp> app = App::TarsenApp::instance();
  const auto config = app ? app->RemoteGameConfig() : nullptr;
  return config ? config->GetValue<T>(key, fallback) : fallback;
}

}  // namespace

void NotificationsPopup::SetText(const std::string& title, const std::string& text) {
  if (_notificationTitle) {
    _notificationTitle->SetText(
        title.empty() ? Remote<std::string>(REMOTE_NOTIFICATION_TTILE, "Booster Expired!") : title);
  }
  if (_notificationText) {
    _notificationText->SetText(text.empty()
                                   ? Remote<std::string>(REMOTE_NOTIFICATION_TEXT,
                                                         "Reactivate now to keep your boost going!")
                                   : text);
  }
}

void NotificationsPopup::Open() {
  if (!Remote(REMOTE_NOTIFICATION_ENABLED, true) || animateRoutine.IsRunning()) return;
  SetText("", "");
  const float showingTime =
      std::max(kShortestShowing, Remote(REMOTE_NOTIFICATION_SHOWING_TIME, 5.0f));
  animateRoutine = StartRoutine(Animate(showingTime));
}

Routine NotificationsPopup::Animate(float showingTime) {
  if (_animator) _animator->Play("Open");
  if (_sound && Remote(REMOTE_NOTIFICATION_SOUND, true)) _sound->Play();
  if (Remote(REMOTE_NOTIFICATION_VIBRATION, true)) {
    BriskoSDK::Vibrations::Vibration::Haptic(BriskoSDK::Vibrations::HapticTypes::Notice);
  }
  if (_animator) {
    // The state is tested along with the time, as a finished clip of another state would also
    // report 1. A lost animator ends the wait.
    co_await Until([this] {
      return !_animator || (_animator->IsInState("Open") && _animator->NormalizedTime() >= 1);
    });
  }
  // Counted in real time and only after the opening clip, so slowed or paused game time does not
  // hold the notice up.
  float shown = 0;
  while (shown < showingTime) {
    co_await NextFrame{};
    shown += Time::RealDelta();
  }
  Close();
}

void NotificationsPopup::CloseWith(std::string_view state) {
  if (_animator) _animator->Play(state);
  animateRoutine.Stop();
}

void NotificationsPopup::Close() { CloseWith("Close"); }

void NotificationsPopup::OpenBoosterPopup() {
  // Closing first stops the routine, which would otherwise play the closing clip later, behind the
  // offer.
  Close();
  if (const Ref<Zolmeta> root = Zolmeta::instance()) root->ShowBoosterPopup();
}

}  // namespace TarsenSDK::Zolmeta
