#include <cmath>

#include <nlohmann/json.hpp>

#include "base/json.h"
#include "base/numbers.h"

namespace hx {
namespace {

using Parsed = nlohmann::ordered_json;

constexpr int kDeepestNesting = 128;

Json Convert(const Parsed& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) {
    const bool isTooLarge = value.is_number_unsigned() && value.get<uint64_t>() > INT64_MAX;
    if (value.is_number_float() || isTooLarge) return value.get<double>();
    return value.get<int64_t>();
  }
  if (value.is_array()) {
    JsonArray items;
    for (const Parsed& item : value) items.push_back(Convert(item));
    return items;
  }
  if (value.is_null()) return {};
  JsonObject members;
  for (auto member = value.begin(); member != value.end(); ++member) {
    members.Set(member.key(), Convert(*member));
  }
  return members;
}

/// Writes the structure itself, because the library knows no 32-bit floats: 0.1f must stay "0.1".
class Writer {
 public:
  /// A negative `indent` puts everything on one line.
  static std::string Write(const Json& value, int indent) {
    Writer writer(indent);
    writer.Value(value);
    return std::move(writer._text);
  }

 private:
  explicit Writer(int indent) : _indent(indent) {}

  void Value(const Json& value) {
    switch (value.GetKind()) {
      case Json::Kind::Null: _text += "null"; break;
      case Json::Kind::Bool: _text += value.AsBool() ? "true" : "false"; break;
      case Json::Kind::Int32:
      case Json::Kind::Int64: _text += ToText(value.AsInteger()); break;
      case Json::Kind::Float:
      case Json::Kind::Double: Real(value); break;
      case Json::Kind::Text: Quoted(value.AsText()); break;
      case Json::Kind::Array: Container('[', value.AsArray(), ']'); break;
      case Json::Kind::Object: Container('{', value.AsObject(), '}'); break;
    }
  }

  void Value(const JsonObject::Entry& member) {
    Quoted(member.first);
    _text += _indent < 0 ? ":" : ": ";
    Value(member.second);
  }

  void Real(const Json& value) {
    if (!std::isfinite(value.AsDouble())) return Value(Json());
    const std::string number = value.ToDisplayText();
    _text += number;
    if (number.find_first_of(".E") == std::string::npos) _text += ".0";
  }

  void Quoted(const std::string& text) {
    _text += Parsed(text).dump(-1, ' ', false, Parsed::error_handler_t::replace);
  }

  template <class Items>
  void Container(char open, const Items& items, char close) {
    _text += open;
    ++_depth;
    for (const auto& item : items) {
      if (&item != &*items.begin()) _text += ',';
      BreakLine();
      Value(item);
    }
    --_depth;
    if (!items.empty()) BreakLine();
    _text += close;
  }

  void BreakLine() {
    if (_indent >= 0) _text.append("\n").append(static_cast<size_t>(_indent * _depth), ' ');
  }

  std::string _text;
  int _indent;
  int _depth = 0;
};

}  // namespace

Json Json::Parse(std::string_view text) {
  const auto limitNesting = [](int depth, Parsed::parse_event_t, Parsed&) {
    if (depth > kDeepestNesting) throw JsonError("nested too deeply");
    return true;
  };
  try {
    return Convert(Parsed::parse(text, limitNesting));
  } catch (const Parsed::exception& error) {
    // Without the library's error code in front, and without the quoted input, which may be secret.
    std::string_view message = error.what();
    message.remove_prefix(message.find(' ') + 1);
    throw JsonError(std::string(message.substr(0, message.find("; last read"))));
  }
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

std::string Json::Dump() const { return Writer::Write(*this, -1); }
std::string Json::DumpIndented(int spaces) const { return Writer::Write(*this, spaces); }

}  // namespace hx
