#pragma once

#include <optional>
#include <string>

#include "base/color.h"
#include "base/record.h"
#include "brisko/gameapi/game-messaging.pb.h"
#include "engine/render/sprite.h"
#include "engine/scene/routine.h"
#include "meta/panel_names.h"
#include "sdk/device/vibration.h"
#include "sdk/ui/ui_panel_data.h"

namespace BriskoSDK {

/// One notification, from the queue to the screen.
struct UINotificationPanelData final : UIPanelData {
  UINotificationPanelData() : UIPanelData(MetaPanels::kNotification) {}

  std::string text;
  std::string iconUrl;
  hx::Sprite icon;
  hx::Color backgroundColor = hx::kWhite;
  hx::Color textColor = hx::kBlack;
  hx::Action onClick;
  hx::Action onDismiss;
  /// Seconds of game time; with 0 or less it stays until it is tapped or flicked away.
  float autoHideDelay = 0;
  std::optional<brisko::gameapi::messaging::InGameMessageType> messageType;
  /// Its text is never rewritten.
  bool isCustomSummary = false;
  /// The coins that its text announces, under the running sum.
  int64_t balanceIncrease = 0;

  // Carried along, and read by nothing.
  Vibrations::HapticTypes hapticFeedback = Vibrations::HapticTypes::Notice;
  bool isSoundEnabled = true;
  brisko::gameapi::messaging::SoundType soundType = brisko::gameapi::messaging::DEFAULT_SOUND_TYPE;

  void Fields(hx::FieldList& field) override {
    UIPanelData::Fields(field);
    field("text", text)("iconUrl", iconUrl)("autoHideDelay", autoHideDelay);
    field("isCustomSummary", isCustomSummary)("balanceIncrease", balanceIncrease);
  }

  /// Sets `icon` from the cache or the web. A failure is logged and leaves it unset.
  hx::Routine LoadIconRoutine();
};

using Notification = std::shared_ptr<UINotificationPanelData>;

/// The icons downloaded in this run, by address.
namespace NotificationImageCache {

/// No sprite for an unknown address.
hx::Sprite TryGetImage(const std::string& address);
void AddImage(const std::string& address, hx::Sprite image);

}  // namespace NotificationImageCache

}  // namespace BriskoSDK
