/*
 * Demangles runtime type names and, on request, cuts off the enclosing scopes.
 */
#include "base/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace hx {

std::string QualifiedTypeName(const std::type_info& type) {
  // The demangler allocates its result with malloc, so it must be released with free.
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
  const std::string name = QualifiedTypeName(type);
  // Searching back from the first '<' skips any "::" inside template arguments: "a::B<c::D>" gives
  // "B<c::D>".
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace hx
