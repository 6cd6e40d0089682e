/*
 * Gives the values that channels and variables hold a readable text, with one overload for each
 * type. Other integers, references and shared pointers go through the header's templates, and
 * references end in NameText. Vectors and colours are rounded, so different values can give the
 * same text.
 */
#include "studio/channels/payloads.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "base/text.h"
#include "engine/scene/assets.h"
#include "engine/scene/object.h"

namespace TarsenSDK {

std::string ValueText(bool value) { return hx::ToText(value); }
std::string ValueText(float value) { return hx::ToText(value); }
std::string ValueText(double value) { return hx::ToText(value); }
std::string ValueText(const std::string& value) { return value; }
// Prints the mask as a signed number, not as layers: bits 0 and 2 give "5", and bit 31 alone gives
// "-2147483648".
std::string ValueText(LayerMask value) { return std::to_string(value.value); }

std::string ValueText(const hx::Sprite& value) { return value ? value.Name() : "null"; }

std::string ValueText(const hx::Curve& value) {
  return fmt::format("Curve({} keys)", value.Keys().size());
}

std::string ValueText(char16_t value) {
  std::string text;
  // The unit is taken as a whole code point, so the halves of a surrogate pair are not joined.
  hx::AppendCodePoint(text, value);
  return text;
}

std::string ValueText(hx::Vec2 v) { return fmt::format("({:.2f}, {:.2f})", v.x, v.y); }
std::string ValueText(hx::Vec3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

std::string ValueText(hx::Vec4 v) {
  return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z, v.w);
}

std::string ValueText(hx::Quat q) {
  return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", q.x, q.y, q.z, q.w);
}

std::string ValueText(hx::Color c) {
  return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a);
}

std::string ValueText(Color32 c) { return fmt::format("RGBA({}, {}, {}, {})", c.r, c.g, c.b, c.a); }

std::string NameText(const hx::Tracked* value) {
  if (!value) return "null";
  if (const auto* object = dynamic_cast<const hx::Object*>(value)) return object->Name();
  if (const auto* asset = dynamic_cast<const hx::Asset*>(value)) return asset->AssetName();
  // Dereferencing gives the type of the actual object, not Tracked.
  return hx::TypeName(typeid(*value));
}

}  // namespace TarsenSDK
