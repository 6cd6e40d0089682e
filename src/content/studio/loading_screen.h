#pragma once

namespace content {

/// What the player sees until the game scene is there: the logo, a bar and the language button.
/// It stays across the load of the game scene, whose start screen takes it away once it is whole.
void BuildLoadingScreen();
void DismissLoadingScreen();

}  // namespace content
