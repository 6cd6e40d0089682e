#include "content/scenes.h"

#include "content/boot_scene.h"
#include "engine/scene/scenes.h"

namespace content {

void RegisterScenes() {
  hx::Scenes::Register("Boot", &BuildBootScene);
  hx::Scenes::Register("Game", [] {});  // TODO(game): BuildGameScene
}

}  // namespace content
