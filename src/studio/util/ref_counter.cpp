/*
 * Keeps one list entry per hold, so an owner must release as often as it acquired. Both
 * transitions call the same listeners without arguments, after the list has changed, so a listener
 * can tell them apart by `IsEmpty`.
 */
#include "studio/util/ref_counter.h"

#include <algorithm>

#include "base/log.h"

namespace TarsenSDK::Utils {

void RefCounter::Acquire(const std::string& owner) {
  references.push_back(owner);
  LogChange("acquire", owner);
  if (references.size() == 1) _actions.CallNewestFirst();
}

void RefCounter::Release(const std::string& owner) {
  const auto held = std::find(references.begin(), references.end(), owner);
  if (held == references.end()) return hx::Log::Error("[release] Owner {} not found.", owner);
  references.erase(held);
  LogChange("release", owner);
  if (IsEmpty()) _actions.CallNewestFirst();
}

void RefCounter::ResetReferences() {
  references.clear();
  hx::Log::Info("[reset] All references have been cleared.");
}

void RefCounter::LogChange(std::string_view change, const std::string& owner) const {
  // Counts this owner's holds, not the total.
  hx::Log::Info("[{0}] Owner: {1}. Refs left: {2}", change, owner,
                std::count(references.begin(), references.end(), owner));
}

}  // namespace TarsenSDK::Utils
