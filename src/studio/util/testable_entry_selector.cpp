/*
 * Switches each entry's target on or off by comparing its style with the requested one, exactly
 * and by case.
 */
#include "studio/util/testable_entry_selector.h"

#include "base/log.h"

namespace TarsenSDK::Experiments {

void TestableEntrySelector::Init(std::string_view styleName) {
  if (entries.empty())
    return hx::Log::Warning("[TestableEntrySelector][Init] Entries list is empty");
  bool anyMatched = false;
  for (const TestableEntry& entry : entries) {
    const bool matches = entry.Style() == styleName;
    anyMatched |= matches;
    if (entry.target) entry.target->SetActive(matches);
  }
  // A matching entry without a target still counts as a match, so the fallback stays off.
  if (!anyMatched && entries.front().target) entries.front().target->SetActive(true);
}

}  // namespace TarsenSDK::Experiments
