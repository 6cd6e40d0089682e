/*
 * Registers scenes by index and queues requests to load them. Load only adds to the queue;
 * LoadNext later serves one request per call, replacing the old scene's objects before it
 * completes the request and raises the event.
 */
#include "engine/scene/scenes.h"

#include "base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"

namespace hx {

void SceneLoader::LoadNext() {
  if (requests.empty()) return;
  // Request and scene are copied because code run below may register scenes or queue loads, which
  // can move the vectors' elements.
  const Request request = requests.front();
  const Scene scene = scenes[request.index];

  Engine::Use<World>().DestroyAll(/*includeKept=*/false);
  // Removed only after the old scene is gone, so IsLoading holds during the teardown. Removed
  // before the build, so a scene that loads itself while being built gets a new request.
  requests.erase(requests.begin());
  active = {request.index, scene.name};
  Guarded("the building of a scene", [&] { Build(scene.build); });
  request.load.Set(active);
  loaded.Raise(active);
}

namespace Scenes {

int Register(std::string name, Action build) {
  Engine::Use<SceneLoader>().scenes.push_back({std::move(name), std::move(build)});
  return Count() - 1;
}

int Count() { return static_cast<int>(Engine::Use<SceneLoader>().scenes.size()); }

std::optional<SceneLoad> Load(int index) {
  if (index < 0 || index >= Count()) {
    Log::Error("There is no scene with index {}", index);
    return std::nullopt;
  }
  std::vector<SceneLoader::Request>& requests = Engine::Use<SceneLoader>().requests;
  for (const SceneLoader::Request& request : requests) {
    // A scene already waiting is not queued twice.
    if (request.index == index) return request.load;
  }
  requests.push_back({index, {}});
  return requests.back().load;
}

std::optional<SceneLoad> Load(std::string_view name) {
  for (int index = 0; index < Count(); ++index) {
    if (Engine::Use<SceneLoader>().scenes[index].name == name) return Load(index);
  }
  Log::Error("There is no scene named \"{}\"", name);
  return std::nullopt;
}

bool IsLoading() { return !Engine::Use<SceneLoader>().requests.empty(); }

const SceneInfo& Active() { return Engine::Use<SceneLoader>().active; }

Event<const SceneInfo&>& Loaded() { return Engine::Use<SceneLoader>().loaded; }

}  // namespace Scenes
}  // namespace hx
