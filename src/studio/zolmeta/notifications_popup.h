#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/label.h"
#include "studio/zolmeta/loadable_scene_object.h"

namespace TarsenSDK::Zolmeta {

/// The notice that the booster has run out, which offers it again when tapped.
class NotificationsPopup final : public LoadableSceneObject<NotificationsPopup> {
 public:
  static constexpr const char* kTypeName = "NotificationsPopup";
  static constexpr const char* REMOTE_NOTIFICATION_ENABLED = "notification_booster_enabled";
  static constexpr const char* REMOTE_NOTIFICATION_TTILE = "notification_booster_title";
  static constexpr const char* REMOTE_NOTIFICATION_TEXT = "notification_booster_text";
  static constexpr const char* REMOTE_NOTIFICATION_VIBRATION = "notification_booster_vibration";
  static constexpr const char* REMOTE_NOTIFICATION_SOUND = "notification_booster_sound";
  static constexpr const char* REMOTE_NOTIFICATION_SHOWING_TIME =
      "notification_booster_showing_time";

  hx::Ref<hx::Animator> _animator;
  hx::Ref<hx::Label> _notificationTitle;
  hx::Ref<hx::Label> _notificationText;
  hx::Ref<hx::AudioSource> _sound;

  /// Nothing while switched off remotely or while showing.
  void Open();
  void Close();
  void CloseSwipeUp() { CloseWith("CloseSwipeUp"); }
  void CloseSwipeLeft() { CloseWith("CloseSwipeLeft"); }
  void CloseSwipeRight() { CloseWith("CloseSwipeRight"); }
  /// A tap on the notice.
  void OpenBoosterPopup();
  /// An empty title or text takes the remote one.
  void SetText(const std::string& title, const std::string& text);
  bool IsShowing() const { return animateRoutine.IsRunning(); }

 private:
  hx::Routine Animate(float showingTime);
  void CloseWith(std::string_view state);

  hx::RoutineHandle animateRoutine;
};

}  // namespace TarsenSDK::Zolmeta
