#pragma once

namespace hx {
class UiRect;
}

namespace content {

class Kit;

/// Adds the studio's developer panel, "PanelDeveloper", which only the hidden gesture opens.
void AddDeveloperPanel(Kit& kit);
/// Adds the version line to the settings card; ten quick taps on it open the developer panel for
/// a user whom remote configuration allows. Also starts the check of that permission.
void AddDeveloperGesture(hx::UiRect& settingsCard);

}  // namespace content
