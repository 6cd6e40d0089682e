#pragma once

namespace content {

/// The first scene: the rewards kit with every feature's units and panels, and the boot loader.
void BuildBootScene();

}  // namespace content
