/*
 * Lets a material's fields be read and set by property name, with one lookup, `FieldOf`, behind
 * both colour methods.
 */
#include "engine/render/material.h"

#include <stdexcept>
#include <string>

namespace hx {
namespace {

[[noreturn]] void ThrowUnknown(std::string_view property) {
  throw std::invalid_argument("a material has no such property: " + std::string(property));
}

}  // namespace

// Returns a pointer to the member, not a value, so that reading and writing share the list of
// names. Names must match exactly, case included.
Color Material::*Material::FieldOf(std::string_view property) {
  if (property == "_Color") return &Material::color;
  if (property == "_SpecColor") return &Material::specColor;
  if (property == "_EmissionColor") return &Material::emission;
  ThrowUnknown(property);
}

Color Material::GetColor(std::string_view property) const { return this->*FieldOf(property); }

void Material::SetColor(std::string_view property, Color value) {
  this->*FieldOf(property) = value;
}

void Material::SetTexture(std::string_view property, Sprite value) {
  // Checked first, so a wrong name leaves the texture as it was.
  if (property != "_Texture") ThrowUnknown(property);
  texture = std::move(value);
}

}  // namespace hx
