/*
 * Stores a dynamically typed value as a kind and a union, with text, arrays and objects on the
 * heap, owned by one value alone. The kind decides which union member may be read and what the
 * destructor frees, so the two must change together. Typed access throws on a wrong kind, while
 * lookups answer with null. Reading and writing by pointer both take one token off the front and
 * look up that child, until the pointer is used up.
 */
#include "base/json.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/numbers.h"
#include "base/text.h"

namespace hx {
namespace {

// The names follow the order of `Json::Kind`, so a kind added or moved there must be matched here.
const char* Describe(Json::Kind kind) {
  constexpr const char* kNames[] = {"null",           "true or false", "a whole number",
                                    "a whole number", "a number",      "a number",
                                    "a text",         "a list",        "an object"};
  return kNames[static_cast<int>(kind)];
}

void Require(bool holds, Json::Kind wanted, Json::Kind found) {
  if (holds) return;
  throw JsonError(fmt::format("expected {}, found {}", Describe(wanted), Describe(found)));
}

/// Removes the first "/name" from a pointer and returns the name.
std::string PopToken(std::string_view& pointer) {
  // The search skips the leading slash, and without another one the token runs to the end:
  // "/ads/units/0" gives "ads" and leaves "/units/0".
  const size_t end = std::min(pointer.find('/', 1), pointer.size());
  const std::string_view token = pointer.substr(1, end - 1);
  pointer.remove_prefix(end);
  // "~1" has to be undone first: "~01" means "~1", and the other order would make it "/".
  return ReplaceAll(ReplaceAll(token, "~1", "/"), "~0", "~");
}

const Json* FindChild(const Json& parent, std::string_view token) {
  if (!parent.IsArray()) return parent.Find(token);
  // Without a parsed number the index is -1, which fails the range test just as one past the end
  // does.
  const int index = ParseInt(token).value_or(-1);
  return index >= 0 && index < std::ssize(parent.AsArray()) ? &parent.AsArray()[index] : nullptr;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : _kind(Kind::Bool), _value{.boolean = value} {}
Json::Json(int32_t value) : _kind(Kind::Int32), _value{.integer = value} {}
Json::Json(int64_t value) : _kind(Kind::Int64), _value{.integer = value} {}
Json::Json(float value) : _kind(Kind::Float), _value{.real = value} {}
Json::Json(double value) : _kind(Kind::Double), _value{.real = value} {}
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(std::string text)
    : _kind(Kind::Text), _value{.text = new std::string(std::move(text))} {}
Json::Json(JsonArray items)
    : _kind(Kind::Array), _value{.array = new JsonArray(std::move(items))} {}
Json::Json(JsonObject members)
    : _kind(Kind::Object), _value{.object = new JsonObject(std::move(members))} {}

// Copying the union is enough for scalars. The owning kinds then need their own heap copy, or two
// destructors would free the same pointer.
Json::Json(const Json& other) : _kind(other._kind), _value(other._value) {
  if (IsText()) _value.text = new std::string(*other._value.text);
  if (IsArray()) _value.array = new JsonArray(*other._value.array);
  if (IsObject()) _value.object = new JsonObject(*other._value.object);
}

// The source turns null, so its destructor leaves the heap data to the new owner.
Json::Json(Json&& other) noexcept
    : _kind(std::exchange(other._kind, Kind::Null)), _value(other._value) {}

// `other` is already a separate value, so assigning a value to itself or to its own parent works;
// the old contents are freed with `other`.
Json& Json::operator=(Json other) noexcept {
  std::swap(_kind, other._kind);
  std::swap(_value, other._value);
  return *this;
}

Json::~Json() {
  if (IsText()) delete _value.text;
  if (IsArray()) delete _value.array;
  if (IsObject()) delete _value.object;
}

std::string Json::ToDisplayText() const {
  switch (_kind) {
    case Kind::Null: return "";
    case Kind::Bool: return ToText(_value.boolean);
    case Kind::Float: return ToText(static_cast<float>(_value.real));
    case Kind::Double: return ToText(_value.real);
    case Kind::Text: return *_value.text;
    // `Dump` calls this method for finite reals, so Float and Double need their own cases above,
    // or the two would call each other endlessly.
    default: return Dump();
  }
}

bool Json::AsBool() const {
  Require(IsBool(), Kind::Bool, _kind);
  return _value.boolean;
}

int64_t Json::AsInteger() const {
  Require(IsInteger(), Kind::Int64, _kind);
  return _value.integer;
}

double Json::AsDouble() const {
  Require(IsNumber(), Kind::Double, _kind);
  return IsInteger() ? static_cast<double>(_value.integer) : _value.real;
}

const std::string& Json::AsText() const {
  Require(IsText(), Kind::Text, _kind);
  return *_value.text;
}

const JsonArray& Json::AsArray() const {
  Require(IsArray(), Kind::Array, _kind);
  return *_value.array;
}

const JsonObject& Json::AsObject() const {
  Require(IsObject(), Kind::Object, _kind);
  return *_value.object;
}

JsonArray& Json::AsArray() { return const_cast<JsonArray&>(std::as_const(*this).AsArray()); }
JsonObject& Json::AsObject() { return const_cast<JsonObject&>(std::as_const(*this).AsObject()); }

const Json* Json::Find(std::string_view key) const {
  return IsObject() ? _value.object->Find(key) : nullptr;
}

const Json& Json::operator[](std::string_view key) const {
  // Static, because callers receive a reference; looking up a key in it yields it again.
  static const Json kMissing;
  const Json* member = Find(key);
  return member ? *member : kMissing;
}

Json& Json::Set(std::string_view key, Json value) {
  if (IsNull()) *this = JsonObject();
  AsObject().Set(key, std::move(value));
  return *this;
}

const Json* Json::FindAt(std::string_view pointer) const {
  const Json* value = this;
  while (value && pointer.starts_with('/')) value = FindChild(*value, PopToken(pointer));
  // Text is left over when a child was missing on the way or the pointer lacks its leading slash.
  return pointer.empty() ? value : nullptr;
}

void Json::SetAt(std::string_view pointer, Json value) {
  if (pointer.empty()) {
    *this = std::move(value);
    return;
  }
  if (!pointer.starts_with('/')) throw JsonError("a pointer must start with \"/\"");
  const std::string token = PopToken(pointer);
  if (const Json* child = FindChild(*this, token)) {
    return const_cast<Json*>(child)->SetAt(pointer, std::move(value));
  }
  // The missing branch is built before it is attached. Each missing step becomes an object, even
  // for a numeric token: setting "/a/0" in an empty object gives {"a":{"0":...}}.
  Json added;
  added.SetAt(pointer, std::move(value));
  if (!IsArray()) {
    Set(token, std::move(added));
  } else if (token == "-" || token == std::to_string(AsArray().size())) {
    // Lists grow only by one at the end: with two items, "-" and "2" append, while "3" throws.
    AsArray().push_back(std::move(added));
  } else {
    throw JsonError(fmt::format("the list has no item \"{}\"", token));
  }
}

void Json::Merge(const Json& patch) {
  if (patch.IsNull()) return;
  if (!IsObject() || !patch.IsObject()) {
    *this = patch;
    return;
  }
  // A key that is new here gets its member from the subscript, and the recursion then fills it
  // from the patch.
  for (const auto& [key, value] : patch.AsObject()) AsObject()[key].Merge(value);
}

bool Json::operator==(const Json& other) const {
  if (IsInteger() && other.IsInteger()) return _value.integer == other._value.integer;
  if (IsReal() && other.IsReal()) {
    // A float equals the double that its text reads back as.
    if (_kind == other._kind) return _value.real == other._value.real;
    return static_cast<float>(_value.real) == static_cast<float>(other._value.real);
  }
  // Integers and reals part here, so 2 and 2.0 are unequal.
  if (_kind != other._kind) return false;
  if (IsBool()) return _value.boolean == other._value.boolean;
  if (IsText()) return AsText() == other.AsText();
  if (IsArray()) return AsArray() == other.AsArray();
  if (IsNull()) return true;
  return AsObject().size() == other.AsObject().size() &&
         std::ranges::all_of(AsObject(), [&](const JsonObject::Entry& member) {
           const Json* counterpart = other.Find(member.first);
           return counterpart && *counterpart == member.second;
         });
}

}  // namespace hx
