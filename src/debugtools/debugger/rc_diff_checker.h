#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/json.h"
#include "base/ordered_map.h"

namespace BriskoSDK::Debugger {

/// A text report of the settings that the kit's units expect and the remote configuration lacks,
/// field by field. Secrets in the defaults it quotes are masked.
class RcDiffChecker {
 public:
  static const std::set<std::string> ServiceExcludedFields;
  static const std::set<std::string> ComponentExcludedFields;

  static std::string GetMissingEntriesReport();

  /// One unit's entry, or nothing when it lacks nothing. `privateFields` are the names the unit
  /// writes into its JSON but does not expect from the remote configuration.
  static std::optional<std::string> CheckEntry(const std::string& type, const std::string& name,
                                               const std::string& key,
                                               const std::string& defaultJson,
                                               const hx::OrderedMap<std::string>& remoteValues,
                                               const std::vector<std::string>& privateFields,
                                               const std::set<std::string>& excluded);
  /// The dotted paths of the default's members that the remote object lacks, at any depth.
  static void FindMissingRecursive(const hx::Json& defaults, const hx::Json& remote,
                                   const std::string& prefix, const std::set<std::string>& excluded,
                                   std::vector<std::string>& missing);
};

}  // namespace BriskoSDK::Debugger
