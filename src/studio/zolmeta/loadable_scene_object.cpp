/*
 * Keeps one map of templates by path, shared by the whole program.
 */
#include "studio/zolmeta/loadable_scene_object.h"

#include <map>

namespace TarsenSDK::Zolmeta {
namespace {

std::map<std::string, hx::Template> gTemplates;

}  // namespace

void LoadableTemplates::Register(const std::string& path, hx::Template source) {
  // Registering a path again replaces its template.
  gTemplates[path] = std::move(source);
}

hx::Template LoadableTemplates::Find(const std::string& path) {
  // A lookup with find adds no entry for an unknown path.
  const auto entry = gTemplates.find(path);
  return entry == gTemplates.end() ? hx::Template() : entry->second;
}

}  // namespace TarsenSDK::Zolmeta
