#pragma once

namespace hx {
class UiRect;
}

namespace content {

class Kit;

/// Adds the panel with the user's region's consent choices, the privacy policy and the contact.
void AddPrivacyPanel(Kit& kit);
/// Adds the button that opens it to the card of the game's settings box.
void AddPrivacyButton(hx::UiRect& card);

}  // namespace content
