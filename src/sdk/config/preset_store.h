#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/util/text_map.h"

namespace BriskoSDK {

/// A named set of texts that a tester has applied, written through to the stored settings.
class PresetStore {
 public:
  /// Where one store lives among the stored settings.
  struct Keys {
    /// Each entry is stored under this and its own key.
    const char* entryPrefix;
    const char* keyList;
    const char* appliedName;
  };

  explicit PresetStore(const Keys& keys) : _keys(keys) {}

  /// Reads the stored entries, the first time only. Everything but `AppliedName` does so by itself.
  void Load();
  const TextMap& Values();
  std::vector<std::string> GetKeys();
  const std::string& AppliedName() const { return _appliedName; }

  /// Whether `json` is blank or a JSON object; if not, logs why after `errorPrefix`.
  static bool Accepts(const std::string& json, std::string_view errorPrefix);
  /// Replaces all entries by the members of a JSON object; a blank text leaves none. Any other text
  /// is logged after `errorPrefix` and changes nothing. Returns whether it was applied.
  bool Apply(const std::string& name, const std::string& json, std::string_view errorPrefix);
  void Clear();

 private:
  void DeleteEntries();

  Keys _keys;
  TextMap _values;
  std::string _appliedName;
  bool _initialized = false;
};

}  // namespace BriskoSDK
