#pragma once

namespace hx {
class UiRect;
}

namespace content {

class Kit;

/// Adds the rewards kit's debugger: its panel "PanelDebugger", its manager, its local layers over
/// remote configuration and the presets offered. In a build without the debugger the panel removes
/// itself and the layers stay out of the configuration.
void AddDebugger(Kit& kit);
/// Adds the round button that opens the debugger to the game's screens; it too removes itself in a
/// build without the debugger.
void AddDebuggerButton(hx::UiRect& screens);

}  // namespace content
