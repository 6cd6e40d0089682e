#include "content/scenes.h"

#include "engine/scene/scenes.h"

namespace content {

void RegisterScenes() {
  hx::Scenes::Register("Boot", [] {});  // TODO(sdk): BuildBootScene
  hx::Scenes::Register("Game", [] {});  // TODO(game): BuildGameScene
}

}  // namespace content
