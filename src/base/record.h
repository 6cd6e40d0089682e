#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/json.h"

// A record lists its fields once, and writing, reading and the debug screens all use that list:
//
//     struct Limits {
//       int retries = 3;
//       std::vector<std::string> hosts;
//       void Fields(hx::FieldList& field) { field("retries", retries)("hosts", hosts); }
//     };
//
// `Fields` may be virtual; a derived record then calls its base's. A field may be a bool, number,
// enum (as its number), text, Json, optional, vector, OrderedMap or another record. For any other
// type, overload `ToJson` and `ReadJson` in that type's namespace.
//
// A record may also have `void Check() const`, which a strict `ReadJson` or `FromJson` calls once
// the record is read, for nested records too (`Populate` calls only the nested ones): it throws
// `MemberError` for values of the right kind that make no sense, such as a negative delay.

namespace hx {

class FieldList;

template <class T>
concept Record = requires(T& record, FieldList& fields) { record.Fields(fields); };

/// A `JsonError` whose message starts with the path of the member at fault, as in "ads/delay: ...".
class MemberError : public JsonError {
 public:
  using JsonError::JsonError;
};

/// Call from a `catch (const JsonError&)`: throws it again with `member` in front of its path.
[[noreturn]] void RethrowInMember(std::string_view member);

/// How reading treats what does not fit the record exactly.
enum class Strictness {
  /// For peers: unknown members are ignored, a null leaves a number, bool or record as it is and
  /// empties a text or list, and scalars convert where nothing is lost ("3", 3.0, "true", 1).
  Lenient,
  /// For files that people edit: an unknown member or a value of another kind is an error.
  Strict,
};

inline Json ToJson(Json value) { return value; }
template <class T>
  requires std::is_enum_v<T>
Json ToJson(const T& value);
template <class T>
Json ToJson(const std::optional<T>& value);
template <class T>
Json ToJson(const std::vector<T>& items);
template <class T>
Json ToJson(const OrderedMap<T>& members);
template <Record T>
Json ToJson(const T& record);

// Each throws `JsonError`. Lists and maps are replaced whole; a record keeps the fields that the
// JSON does not name. `Populate` is the all-or-nothing form.
void ReadJson(const Json& json, bool& value, Strictness strictness);
void ReadJson(const Json& json, int32_t& value, Strictness strictness);
void ReadJson(const Json& json, int64_t& value, Strictness strictness);
void ReadJson(const Json& json, float& value, Strictness strictness);
void ReadJson(const Json& json, double& value, Strictness strictness);
void ReadJson(const Json& json, std::string& value, Strictness strictness);
void ReadJson(const Json& json, Json& value, Strictness strictness);
template <class T>
  requires std::is_enum_v<T>
void ReadJson(const Json& json, T& value, Strictness strictness);
template <class T>
void ReadJson(const Json& json, std::optional<T>& value, Strictness strictness);
template <class T>
void ReadJson(const Json& json, std::vector<T>& items, Strictness strictness);
template <class T>
void ReadJson(const Json& json, OrderedMap<T>& members, Strictness strictness);
template <Record T>
void ReadJson(const Json& json, T& record, Strictness strictness);

/// The fields of one record, in the order in which it listed them.
class FieldList {
 public:
  template <class T>
  FieldList& operator()(std::string_view name, T& member) {
    _fields.push_back({name, &member, &WriteField<T>, &ReadField<T>});
    return *this;
  }

  Json Write() const;
  /// The message of a `JsonError` starts with the path of the member at fault, as in "ads/delay".
  void Read(const Json& json, Strictness strictness) const;
  /// As `Read`, but changes nothing unless all of it can be read.
  void ReadAllOrNothing(const Json& json, Strictness strictness) const;

 private:
  struct Field {
    std::string_view name;
    void* member;
    Json (*write)(const void* member);
    void (*read)(const Json& json, void* member, Strictness strictness, bool trial);
  };

  template <class T>
  static Json WriteField(const void* member) {
    return ToJson(*static_cast<const T*>(member));
  }
  template <class T>
  static void ReadField(const Json& json, void* member, Strictness strictness, bool trial) {
    T& value = *static_cast<T*>(member);
    if (!trial) return ReadJson(json, value, strictness);
    T scratch = value;
    ReadJson(json, scratch, strictness);
  }

  void ReadFields(const Json& json, Strictness strictness, bool trial) const;

  std::vector<Field> _fields;
};

template <Record T>
FieldList FieldsOf(T& record) {
  FieldList fields;
  record.Fields(fields);
  return fields;
}

/// Overwrites the fields that `json` names. Throws `JsonError` and then has changed nothing.
template <Record T>
void Populate(T& record, const Json& json, Strictness strictness = Strictness::Lenient) {
  FieldsOf(record).ReadAllOrNothing(json, strictness);
}

/// A default `T` with `json` read over it. Throws `JsonError`.
template <class T>
T FromJson(const Json& json, Strictness strictness = Strictness::Lenient) {
  T value{};
  ReadJson(json, value, strictness);
  return value;
}

template <class T>
  requires std::is_enum_v<T>
Json ToJson(const T& value) {
  return static_cast<int32_t>(value);
}

template <class T>
Json ToJson(const std::optional<T>& value) {
  return value ? ToJson(*value) : Json();
}

template <class T>
Json ToJson(const std::vector<T>& items) {
  JsonArray array;
  for (const T& item : items) array.push_back(ToJson(item));
  return array;
}

template <class T>
Json ToJson(const OrderedMap<T>& members) {
  JsonObject object;
  for (const auto& [key, value] : members) object.Set(key, ToJson(value));
  return object;
}

template <Record T>
Json ToJson(const T& record) {
  return FieldsOf(const_cast<T&>(record)).Write();  // one list serves both directions
}

template <class T>
  requires std::is_enum_v<T>
void ReadJson(const Json& json, T& value, Strictness strictness) {
  auto number = static_cast<int32_t>(value);
  ReadJson(json, number, strictness);
  value = static_cast<T>(number);
}

template <class T>
void ReadJson(const Json& json, std::optional<T>& value, Strictness strictness) {
  if (json.IsNull()) return value.reset();
  ReadJson(json, value ? *value : value.emplace(), strictness);
}

template <class T>
void ReadJson(const Json& json, std::vector<T>& items, Strictness strictness) {
  std::vector<T> read;
  if (!json.IsNull() || strictness == Strictness::Strict) {
    for (const Json& item : json.AsArray()) {
      try {
        read.push_back(FromJson<T>(item, strictness));
      } catch (const JsonError&) {
        RethrowInMember(std::to_string(read.size()));
      }
    }
  }
  items = std::move(read);
}

template <class T>
void ReadJson(const Json& json, OrderedMap<T>& members, Strictness strictness) {
  OrderedMap<T> read;
  if (!json.IsNull() || strictness == Strictness::Strict) {
    for (const auto& [key, value] : json.AsObject()) {
      try {
        read.Set(key, FromJson<T>(value, strictness));
      } catch (const JsonError&) {
        RethrowInMember(key);
      }
    }
  }
  members = std::move(read);
}

template <Record T>
void ReadJson(const Json& json, T& record, Strictness strictness) {
  FieldsOf(record).Read(json, strictness);
  if constexpr (requires(const T& read) { read.Check(); }) {
    if (strictness == Strictness::Strict) record.Check();
  }
}

}  // namespace hx
