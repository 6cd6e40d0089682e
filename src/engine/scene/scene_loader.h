#pragma once

#include <vector>

#include "engine/scene/scenes.h"

namespace hx {

/// The state behind `Scenes`. Internal to the engine.
struct SceneLoader {
  struct Scene {
    std::string name;
    Action build;
  };
  struct Request {
    int index;
    SceneLoad load;
  };

  void LoadNext();

  std::vector<Scene> scenes;
  std::vector<Request> requests;
  SceneInfo active;
  Event<const SceneInfo&> loaded;
};

}  // namespace hx
