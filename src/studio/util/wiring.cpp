/*
 * Writes the error line for IsWired; typeid on the component reference names its derived class,
 * not the base.
 */
#include "studio/util/wiring.h"

#include "base/log.h"
#include "base/type_name.h"
#include "engine/scene/object.h"

namespace TarsenSDK::Utils {

void LogUnsetField(const hx::Component& component, std::string_view fieldName) {
  hx::Log::Error("{} on \"{}\": {} is not set", hx::TypeName(typeid(component)),
                 component.Owner().Path(), fieldName);
}

}  // namespace TarsenSDK::Utils
