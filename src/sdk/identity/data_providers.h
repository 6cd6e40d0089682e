#pragma once

#include <string_view>

#include "platform/consent_platform.h"

// What the kit knows of the providers that a consent list can name.

namespace BriskoSDK {

/// The template id of the analytics and remote-configuration service.
inline constexpr std::string_view TEMPLATE_Firebase = "42vRvlulK96R-F";

/// A provider that the kit does not know counts as advertising.
bool IsAdvertising(const platform::ServiceConsent& entry);
bool IsAnalytics(const platform::ServiceConsent& entry);

/// Whether an upper-case ISO 3166 code names a member of the European Union.
bool IsEuropeanCountry(std::string_view countryCode);

}  // namespace BriskoSDK
