#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"

namespace hx {

class Json;
using JsonArray = std::vector<Json>;
using JsonObject = OrderedMap<Json>;

/// Text that is not JSON, or a value of the wrong kind. The message is one line.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A JSON value, and the program's dynamically typed value in general. Objects keep their order.
///
///     Json body = JsonObject{{"level", 3}, {"tags", JsonArray{"a", "b"}}};
///
/// Numbers remember the C++ type they were made from. Parsing gives `Int64` for 2 (`Double` when
/// it does not fit) and `Double` for 2.0.
class Json {
 public:
  enum class Kind { Null, Bool, Int32, Int64, Float, Double, Text, Array, Object };

  Json();
  Json(std::nullptr_t);
  Json(bool value);
  Json(int32_t value);
  Json(int64_t value);
  Json(float value);
  Json(double value);
  Json(const char* text);
  Json(std::string_view text);
  Json(std::string text);
  Json(JsonArray items);
  Json(JsonObject members);
  Json(const void*) = delete;  // would silently become a bool
  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  /// Strict parsing with bounded nesting. Throws `JsonError`.
  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);

  /// Floats are written in their shortest form and always with a point or an exponent; bytes that
  /// are not UTF-8 are replaced.
  std::string Dump() const;
  std::string DumpIndented(int spaces = 2) const;
  /// For people: text without quotes, "True" and "False", null as nothing, the rest as `Dump`.
  std::string ToDisplayText() const;

  Kind GetKind() const { return _kind; }
  bool IsNull() const { return _kind == Kind::Null; }
  bool IsBool() const { return _kind == Kind::Bool; }
  bool IsInteger() const { return _kind == Kind::Int32 || _kind == Kind::Int64; }
  bool IsReal() const { return _kind == Kind::Float || _kind == Kind::Double; }
  bool IsNumber() const { return IsInteger() || IsReal(); }
  bool IsText() const { return _kind == Kind::Text; }
  bool IsArray() const { return _kind == Kind::Array; }
  bool IsObject() const { return _kind == Kind::Object; }

  // Each throws `JsonError` for a value of another kind. `AsDouble` takes any number.
  bool AsBool() const;
  int64_t AsInteger() const;
  double AsDouble() const;
  const std::string& AsText() const;
  const JsonArray& AsArray() const;
  JsonArray& AsArray();
  const JsonObject& AsObject() const;
  JsonObject& AsObject();

  /// The member, or null when there is none or this is no object.
  const Json* Find(std::string_view key) const;
  /// As `Find`, but a missing member reads as a null value, so that lookups can be chained.
  const Json& operator[](std::string_view key) const;
  /// Adds or replaces a member. A null value becomes an object first.
  Json& Set(std::string_view key, Json value);

  /// The value at an RFC 6901 pointer such as "/ads/units/0", or null.
  const Json* FindAt(std::string_view pointer) const;
  /// Sets the value at a pointer, making missing objects on the way. Throws `JsonError`.
  void SetAt(std::string_view pointer, Json value);

  /// Lays `patch` over this value: objects merge member by member, a null keeps what is there,
  /// and anything else, arrays included, replaces it.
  void Merge(const Json& patch);

  /// Integers equal integers and reals equal reals, whatever their width; member order is ignored.
  bool operator==(const Json& other) const;

 private:
  union Value {
    bool boolean;
    int64_t integer;
    double real;
    std::string* text;
    JsonArray* array;
    JsonObject* object;
  };

  Kind _kind = Kind::Null;
  Value _value{};
};

}  // namespace hx
