#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/event.h"
#include "engine/scene/completion.h"

namespace hx {

struct SceneInfo {
  /// -1 before the first load.
  int index = -1;
  std::string name;
};

/// Done once the scene has been built, created and enabled. Can be awaited.
using SceneLoad = Completion<SceneInfo>;

/// The app's scenes. A scene is a function that makes objects with `Object::Create`.
namespace Scenes {

/// Returns the scene's index: they count from 0 in the order of registration.
int Register(std::string name, Action build);
int Count();

/// Replaces all objects that are not kept, at the start of a later frame; one load happens per
/// frame. Asking for a scene that is already waiting joins that load. An unknown scene is logged
/// and gives nothing.
std::optional<SceneLoad> Load(int index);
std::optional<SceneLoad> Load(std::string_view name);
bool IsLoading();

const SceneInfo& Active();
/// Raised after a new scene's create and enable hooks, before its start hooks.
Event<const SceneInfo&>& Loaded();

}  // namespace Scenes
}  // namespace hx
