#pragma once

namespace content {

/// What the player sees until the game scene is there: the logo, a bar and the language button.
void BuildLoadingScreen();

}  // namespace content
