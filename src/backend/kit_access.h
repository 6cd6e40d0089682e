#pragma once

#include <string>

#include "base/ref.h"
#include "sdk/util/text_map.h"

namespace BriskoSDK {
class Analytics;
}

// What the client takes from the kit's root, which may lack any of it or be gone itself.

namespace BriskoApi {

/// The kit's version as requests name it, without "-beta".
std::string KitVersion();

hx::Ref<BriskoSDK::Analytics> FindAnalytics();

/// `path` with the query of the calls that describe the user in their own way: the package id under
/// `packageKey`, the two versions, then the entries of both maps.
std::string WithUserQuery(const std::string& path, const std::string& packageKey,
                          const BriskoSDK::TextMap& identifiers, const BriskoSDK::TextMap& consent);

}  // namespace BriskoApi
