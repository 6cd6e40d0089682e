/*
 * Holds the event schemas by event name and shapes an event's data by them. Each schema file is
 * first checked for structure and then read into a record; a file that fails either step is logged
 * and the others still load. Shaping looks up the schema, walks its parameters and converts each
 * value found, through helpers that return nothing when a value does not fit. Loading comes first,
 * since an event without a schema passes through unshaped.
 */
#include "sdk/analytics/event_schemas.h"

#include <limits>

#include "base/numbers.h"
#include "base/record.h"
#include "base/text.h"
#include "sdk/core/brisko_meta.h"

using namespace hx;

namespace BriskoSDK {
namespace {

/// A number, or a bool as 1 or 0.
std::optional<double> NumberIn(const Json& value) {
  if (value.IsBool()) return value.AsBool() ? 1 : 0;
  if (value.IsNumber()) return value.AsDouble();
  return std::nullopt;
}

/// Rounds to the nearest integer; nothing when that does not fit.
std::optional<int32_t> NearestInt(const Json& value) {
  if (value.IsText()) return ParseInt(value.AsText());
  const std::optional<double> number = NumberIn(value);
  using Limits = std::numeric_limits<int32_t>;
  // The negated test also refuses NaN, for which both comparisons are false. The range is checked
  // before rounding, so 2147483647.4 is refused too.
  if (!number || !(*number >= Limits::min() && *number <= Limits::max())) return std::nullopt;
  return RoundToInt(*number);
}

// An "int" drops the fraction of a real, so 2.7 becomes 2, while an "enum" goes straight to
// `NearestInt` and gets 3.
std::optional<int32_t> AsInt(const Json& value) {
  return value.IsReal() ? TruncateToInt(value.AsDouble()) : NearestInt(value);
}

std::optional<double> AsDouble(const Json& value) {
  return value.IsText() ? ParseDouble(value.AsText()) : NumberIn(value);
}

std::optional<bool> AsBool(const Json& value) {
  // Any number but 0 is true, 0.5 included.
  if (const std::optional<double> number = NumberIn(value)) return *number != 0;
  if (!value.IsText()) return std::nullopt;
  const std::string& text = value.AsText();
  if (text == "1" || text == "0") return text == "1";
  return ParseBool(text);
}

template <class T>
Json OrUnchanged(const std::optional<T>& converted, const Json& value) {
  return converted ? Json(*converted) : value;
}

std::optional<std::string> FindFault(const std::string& text, const std::string& fileName) {
  if (IsBlank(text)) return "Empty JSON content in " + fileName;
  try {
    const Json root = Json::Parse(text);
    if (root.IsNull()) return "Invalid JSON structure in " + fileName + ": root is not an object";
    const Json* name = root.AsObject().Find("event_name");
    if (!name) return "Missing required field 'event_name' in " + fileName;
    // Goes by the display text, so the JSON kind of the name is not checked here.
    if (IsBlank(name->ToDisplayText())) return "'event_name' field is empty in " + fileName;
    return std::nullopt;
  } catch (const JsonError& error) {
    return "Malformed JSON in " + fileName + ": " + error.what();
  }
}

}  // namespace

void EventParameter::Fields(FieldList& field) {
  // The quoted names are the members of the schema files; a changed one would no longer be found
  // there.
  field("parameter", parameter)("type", type)("required", required);
  field("description", description)("game_usage_example", gameUsageExample);
}

void EventSchema::Fields(FieldList& field) {
  field("event_name", eventName)("event_type", eventType);
  field("trigger", trigger)("parameters", parameters);
}

bool EventSchemas::ValidateJsonStructure(const std::string& jsonText, const std::string& fileName) {
  const std::optional<std::string> fault = FindFault(jsonText, fileName);
  if (fault) BriskoMeta::LogError(*fault);
  return !fault;
}

void EventSchemas::LoadEventSchemas(const std::vector<EventSchemaFile>& files) {
  // A reload starts empty, so a pointer from an earlier `Find` must not be kept across it.
  _schemas.clear();
  for (const EventSchemaFile& file : files) {
    if (!ValidateJsonStructure(file.text, file.name)) continue;
    try {
      const auto schema = FromJson<EventSchema>(Json::Parse(file.text));
      if (!_schemas.Contains(schema.eventName)) _schemas.Set(schema.eventName, schema);
    } catch (const JsonError& error) {
      BriskoMeta::LogError("Failed to parse event schema from " + file.name + ": " + error.what());
    }
  }
}

JsonObject EventSchemas::ValidateAndTransformParameters(std::string_view eventName,
                                                        const JsonObject& data) const {
  const EventSchema* schema = Find(eventName);
  if (!schema) return data;
  JsonObject listed;
  // The schema leads, not the data. If it lists a and b and the data has c and b, the result is b
  // alone; the absent a is not reported, `required` or not.
  for (const EventParameter& parameter : schema->parameters) {
    if (const Json* value = data.Find(parameter.parameter)) {
      listed.Set(parameter.parameter, ConvertParameterValue(*value, parameter.type));
    }
  }
  return listed;
}

Json EventSchemas::ConvertParameterValue(const Json& value, std::string_view targetType) {
  // Comes before the type is looked at, since "string" would turn a null into text.
  if (value.IsNull()) return value;
  // Type names match in any ASCII case, so "Int" works like "int".
  const std::string type = ToLowerAscii(targetType);
  if (type == "int") return OrUnchanged(AsInt(value), value);
  if (type == "enum") return OrUnchanged(NearestInt(value), value);
  if (type == "double") return OrUnchanged(AsDouble(value), value);
  if (type == "bool") return OrUnchanged(AsBool(value), value);
  if (type == "string") return value.ToDisplayText();
  return value;
}

}  // namespace BriskoSDK
