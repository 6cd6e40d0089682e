#pragma once

namespace content {

class Kit;

/// Open it with `UiEvents().OpenPanel(kPrivacyPanel)`.
inline constexpr const char* kPrivacyPanel = "PanelPrivacy";

/// Adds the panel with the user's region's consent choices, the privacy policy and the contact.
void AddPrivacyPanel(Kit& kit);

}  // namespace content
