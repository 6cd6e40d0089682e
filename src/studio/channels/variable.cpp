/*
 * Holds the one step of a variable that does not depend on its value's type: the warning for a
 * refused set.
 */
#include "studio/channels/variable.h"

#include "base/log.h"

namespace TarsenSDK {

void BaseVariable<void>::LogRefusedSet() const {
  hx::Log::Warning("Tried to set value on {}, but value is readonly!", AssetName());
}

}  // namespace TarsenSDK
