#pragma once

#include <string>
#include <string_view>

namespace BriskoSDK::Debugger {

/// What a masked secret shows.
inline constexpr const char* kMaskedSecret = "********";

/// A remote value with the credentials and tokens in its JSON replaced, at any depth, so that a
/// tester's screen or clipboard never holds them. Other texts come back as they are.
std::string MaskSecrets(const std::string& value);
/// Whether a JSON member of that name holds a secret.
bool IsSecretMember(std::string_view name);

}  // namespace BriskoSDK::Debugger
