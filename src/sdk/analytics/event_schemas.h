#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace hx {
class FieldList;
}

namespace BriskoSDK {

/// A data member that an event may carry. Only its name and type have any effect.
struct EventParameter {
  std::string parameter;
  /// "int", "double", "bool", "string" or "enum"; any other leaves the value as it is.
  std::string type;
  bool required = false;
  std::string description;
  std::string gameUsageExample;

  void Fields(hx::FieldList& field);
};

/// The shape in which the rewards platform expects one event.
struct EventSchema {
  std::string eventName;
  std::string eventType;
  std::string trigger;
  std::vector<EventParameter> parameters;

  void Fields(hx::FieldList& field);
};

/// The JSON text of an `EventSchema`, and the name by which errors refer to it.
struct EventSchemaFile {
  std::string name;
  std::string text;
};

/// The event schemas that ship with the app.
class EventSchemas {
 public:
  /// Faulty files are logged and skipped. The first schema of an event wins.
  void LoadEventSchemas(const std::vector<EventSchemaFile>& files);
  const EventSchema* Find(std::string_view eventName) const { return _schemas.Find(eventName); }

  /// The members that the event's schema lists, in its order and types; without one, all of them.
  hx::JsonObject ValidateAndTransformParameters(std::string_view eventName,
                                                const hx::JsonObject& data) const;
  /// A value that cannot be converted stays as it is.
  static hx::Json ConvertParameterValue(const hx::Json& value, std::string_view targetType);
  /// Whether the text is an object that names its event. Logs what is wrong otherwise.
  static bool ValidateJsonStructure(const std::string& jsonText, const std::string& fileName);

 private:
  hx::OrderedMap<EventSchema> _schemas;
};

}  // namespace BriskoSDK
