#include "base/record.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "base/numbers.h"

namespace hx {
namespace {

bool IsLenient(Strictness strictness) { return strictness == Strictness::Lenient; }
bool KeepsValue(const Json& json, Strictness strictness) {
  return json.IsNull() && IsLenient(strictness);
}

std::optional<double> LenientReal(const Json& json) {
  if (json.IsText()) return ParseDouble(json.AsText());
  return json.IsNumber() ? std::optional(json.AsDouble()) : std::nullopt;
}

std::optional<int64_t> LenientInteger(const Json& json) {
  if (json.IsInteger()) return json.AsInteger();
  if (const auto exact = json.IsText() ? ParseInt64(json.AsText()) : std::nullopt) return exact;
  const std::optional<double> real = LenientReal(json);
  if (!real || std::trunc(*real) != *real || std::abs(*real) >= 0x1p63) return std::nullopt;
  return static_cast<int64_t>(*real);
}

std::optional<bool> LenientBool(const Json& json) {
  if (const auto word = json.IsText() ? ParseBool(json.AsText()) : std::nullopt) return word;
  const std::optional<int64_t> number = LenientInteger(json);
  return number == 0 || number == 1 ? std::optional(number == 1) : std::nullopt;
}

}  // namespace

void RethrowInMember(std::string_view member) {
  try {
    throw;
  } catch (const MemberError& error) {
    throw MemberError(fmt::format("{}/{}", member, error.what()));
  } catch (const JsonError& error) {
    throw MemberError(fmt::format("{}: {}", member, error.what()));
  }
}

// Where no conversion applies, the `As` call throws the error.

void ReadJson(const Json& json, bool& value, Strictness strictness) {
  if (KeepsValue(json, strictness)) return;
  const auto converted = IsLenient(strictness) ? LenientBool(json) : std::nullopt;
  value = converted ? *converted : json.AsBool();
}

void ReadJson(const Json& json, int64_t& value, Strictness strictness) {
  if (KeepsValue(json, strictness)) return;
  // The parser keeps a whole number too large for 64 bits as a real.
  if (const std::optional<double> real = LenientReal(json);
      real && std::trunc(*real) == *real && std::abs(*real) >= 0x1p63) {
    throw JsonError("the number is out of range");
  }
  const auto converted = IsLenient(strictness) ? LenientInteger(json) : std::nullopt;
  value = converted ? *converted : json.AsInteger();
}

void ReadJson(const Json& json, double& value, Strictness strictness) {
  if (KeepsValue(json, strictness)) return;
  const auto converted = IsLenient(strictness) ? LenientReal(json) : std::nullopt;
  const double read = converted ? *converted : json.AsDouble();
  // No text parses as one, but a value made in the program can be.
  if (!IsLenient(strictness) && !std::isfinite(read)) throw JsonError("must be a finite number");
  value = read;
}

void ReadJson(const Json& json, int32_t& value, Strictness strictness) {
  int64_t wide = value;
  ReadJson(json, wide, strictness);
  if (!std::in_range<int32_t>(wide)) throw JsonError("the number is out of range");
  value = static_cast<int32_t>(wide);
}

void ReadJson(const Json& json, float& value, Strictness strictness) {
  double wide = value;
  ReadJson(json, wide, strictness);
  const auto narrow = static_cast<float>(wide);
  if (std::isinf(narrow) && !std::isinf(wide)) throw JsonError("the number is out of range");
  value = narrow;
}

void ReadJson(const Json& json, std::string& value, Strictness strictness) {
  const bool converts = IsLenient(strictness) && !json.IsArray() && !json.IsObject();
  if (converts && json.IsBool()) {
    value = json.Dump();
  } else {
    value = converts ? json.ToDisplayText() : json.AsText();
  }
}

void ReadJson(const Json& json, Json& value, Strictness) { value = json; }

Json FieldList::Write() const {
  JsonObject object;
  for (const Field& field : _fields) object.Set(field.name, field.write(field.member));
  return object;
}

void FieldList::Read(const Json& json, Strictness strictness) const {
  ReadFields(json, strictness, /*trial=*/false);
}

void FieldList::ReadAllOrNothing(const Json& json, Strictness strictness) const {
  ReadFields(json, strictness, /*trial=*/true);
  ReadFields(json, strictness, /*trial=*/false);
}

void FieldList::ReadFields(const Json& json, Strictness strictness, bool trial) const {
  if (KeepsValue(json, strictness)) return;
  for (const auto& [name, value] : json.AsObject()) {
    const auto field = std::ranges::find(_fields, name, &Field::name);
    if (field == _fields.end()) {
      if (IsLenient(strictness)) continue;
      throw MemberError(name + ": unknown name");
    }
    try {
      field->read(value, field->member, strictness, trial);
    } catch (const JsonError&) {
      RethrowInMember(name);
    }
  }
}

}  // namespace hx
