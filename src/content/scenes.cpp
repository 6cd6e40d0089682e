/*
 * Registers the builders of both scenes; the order of the calls decides their indexes.
 */
#include "content/scenes.h"

#include "content/boot_scene.h"
#include "content/game_scene.h"
#include "engine/scene/scenes.h"

namespace content {

void RegisterScenes() {
  hx::Scenes::Register("Boot", &BuildBootScene);
  hx::Scenes::Register("Game", &BuildGameScene);
}

}  // namespace content
