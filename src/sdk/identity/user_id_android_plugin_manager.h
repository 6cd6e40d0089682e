#pragma once

#include <string>

#include "base/event.h"
#include "engine/scene/component.h"

namespace HvKit::UserId {

/// The bridge to the device-identifier plugin, which answers by messages to this scene object.
class UserIdAndroidPluginManager final : public hx::Component {
 public:
  using Answer = hx::Event<const std::string&>;

  /// The run's one manager, found or made at the first call.
  static UserIdAndroidPluginManager& instance();

  // Each request is answered by one of its two events: with a value, or with an error message.
  void PluginGetGaid();
  Answer OnSubmitGaid;
  Answer OnSubmitGaidError;

  void PluginGetAppset();
  Answer OnSubmitAppSetId;
  Answer OnSubmitAppSetIdError;

  /// The user id that the rewards platform's companion app publishes.
  void PluginGetContent();
  Answer OnSubmitBriskoData;
  Answer OnSubmitBriskoError;

  void OnMessage(std::string_view name, const std::string& value) override;
};

}  // namespace HvKit::UserId
