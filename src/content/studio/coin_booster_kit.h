#pragma once

namespace content {

/// Registers the templates that the studio booster's canvas and popups load themselves from.
void RegisterBoosterTemplates();
/// Puts the booster's button and the play counters into the game scene.
void AddBoosterToGameScene();

}  // namespace content
