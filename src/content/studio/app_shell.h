#pragma once

namespace content {

class Kit;

/// The studio kit's part of the boot scene: the shell, the screen scaler, the event system's guard
/// and the loading screen. Add it after the features whose units it refers to.
void AddAppShell(Kit& kit);

/// The game scene's bridge to the rewards kit.
void BuildGameBridge();

}  // namespace content
