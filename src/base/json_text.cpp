#include <cmath>

#include <nlohmann/json.hpp>

#include "base/json.h"
#include "base/numbers.h"

namespace hx {
namespace {

using Parsed = nlohmann::ordered_json;

constexpr int kDeepestNesting = 128;

/// Builds our values straight from the library's reader: its own ordered objects search their
/// keys one by one, which made an object of many keys take quadratic time.
class Builder final : public nlohmann::json_sax<Parsed> {
 public:
  Json Take() { return std::move(_root); }

  bool null() override { return Add(Json()); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(number_integer_t value) override { return Add(value); }
  bool number_unsigned(number_unsigned_t value) override {
    if (value > INT64_MAX) return Add(static_cast<double>(value));
    return Add(static_cast<int64_t>(value));
  }
  bool number_float(number_float_t value, const string_t&) override { return Add(value); }
  bool string(string_t& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }  // never in JSON text

  bool start_object(size_t) override { return Open(JsonObject()); }
  bool key(string_t& name) override {
    _member = &_open.back()->AsObject()[name];
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(size_t) override { return Open(JsonArray()); }
  bool end_array() override { return Close(); }

  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) override {
    // Without the library's error code in front, and without the quoted input, which may be
    // secret.
    std::string_view message = error.what();
    message.remove_prefix(message.find(' ') + 1);
    throw JsonError(std::string(message.substr(0, message.find("; last read"))));
  }

 private:
  /// Puts a value where the text has reached, and returns where it went.
  Json* Place(Json value) {
    if (_open.empty()) {
      _root = std::move(value);
      return &_root;
    }
    Json& container = *_open.back();
    if (container.IsArray()) return &container.AsArray().emplace_back(std::move(value));
    *_member = std::move(value);  // a repeated key keeps its first place and its last value
    return _member;
  }
  bool Add(Json value) {
    Place(std::move(value));
    return true;
  }
  bool Open(Json container) {
    if (std::ssize(_open) >= kDeepestNesting) throw JsonError("nested too deeply");
    _open.push_back(Place(std::move(container)));
    return true;
  }
  bool Close() {
    _open.pop_back();
    return true;
  }

  Json _root;
  /// The containers that the text has opened and not yet closed, innermost last. Only the last
  /// one grows, so pointers to the others stay valid.
  std::vector<Json*> _open;
  Json* _member = nullptr;
};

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
  Builder builder;
  Parsed::sax_parse(text, &builder);
  return builder.Take();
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
