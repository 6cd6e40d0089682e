#pragma once

#include <string>
#include <typeinfo>

namespace hx {

/// The class name with its namespaces, as in "BriskoSDK::Analytics".
std::string QualifiedTypeName(const std::type_info& type);
/// The class name alone, as in "Analytics".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return TypeName(typeid(T));
}

}  // namespace hx
