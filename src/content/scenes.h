#pragma once

namespace content {

/// Registers the boot scene as index 0 and the game scene as index 1.
void RegisterScenes();

}  // namespace content
