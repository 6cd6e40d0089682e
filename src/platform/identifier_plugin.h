#pragma once

#include <string>

namespace platform {

/// The plugin that reads the device's identifiers. It answers each call with one message (see
/// `hx::Object::SendMessage`) to the scene object named `receiver`: a value, or an error text.
class IdentifierPlugin {
 public:
  virtual ~IdentifierPlugin() = default;

  /// Whether the app has an activity to make the calls from.
  virtual bool HasActivity() const = 0;

  /// The advertising id, by "SubmitGaid" or "SubmitGaidError".
  virtual void GetGaid(const std::string& receiver) = 0;
  /// By "SubmitAppSetId" or "SubmitAppSetIdError".
  virtual void GetAppSetId(const std::string& receiver) = 0;
  /// What the companion app publishes under `key`, by "SubmitBriskoData" or "SubmitBriskoError".
  virtual void GetValue(const std::string& receiver, const std::string& key) = 0;
};

}  // namespace platform
