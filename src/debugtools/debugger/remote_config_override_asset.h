#pragma once

#include <string>
#include <vector>

#include "engine/scene/assets.h"

namespace BriskoSDK::Debugger {

/// A list of remote values to override, kept as an asset.
class DebuggerRemoteConfigOverride final : public hx::Asset {
 public:
  struct OverrideEntry {
    std::string key;
    std::string value;
  };

  const std::vector<OverrideEntry>& OverrideEntries() const { return _overrideEntries; }
  /// Replaces the value of the first entry with this key, or appends one; an empty key does
  /// nothing.
  void AddOrUpdateEntry(const std::string& key, const std::string& value) {
    if (key.empty()) return;
    for (OverrideEntry& entry : _overrideEntries) {
      if (entry.key == key) return void(entry.value = value);
    }
    _overrideEntries.push_back({key, value});
  }

 private:
  std::vector<OverrideEntry> _overrideEntries;
};

}  // namespace BriskoSDK::Debugger
