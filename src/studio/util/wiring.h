#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace TarsenSDK::Utils {

void LogUnsetField(const hx::Component& component, std::string_view fieldName);

/// Whether content has set a field that `component` cannot work without; logs an error if not.
template <class Field>
bool IsWired(const hx::Component& component, const Field& field, std::string_view fieldName) {
  if (!field) LogUnsetField(component, fieldName);
  return static_cast<bool>(field);
}

}  // namespace TarsenSDK::Utils
