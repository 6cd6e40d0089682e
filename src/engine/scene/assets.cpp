/*
 * Keeps the run's assets, templates and provided files in one `Library`, an engine part that is
 * made at its first use and ends with the engine. Assets are owned here from `Add` until
 * `UnloadAll`, in the order in which they were made, and lookups walk them in that order.
 */
#include "engine/scene/assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "base/guard.h"
#include "base/ordered_map.h"
#include "engine/scene/engine.h"
#include "engine/scene/world.h"

namespace hx {
namespace {

namespace fs = std::filesystem;

struct Library {
  std::vector<std::unique_ptr<Asset>> assets;
  OrderedMap<Template> templates;
  OrderedMap<std::optional<std::string>> providedFiles;
};

fs::path FindAssetsFolder() {
  const fs::path program = fs::read_symlink("/proc/self/exe");
  // For a program in /opt/game/bin this tries /opt/game/bin/assets, then /opt/game/assets, and so
  // on; the root itself is tried before the loop gives up.
  for (fs::path folder = program.parent_path();; folder = folder.parent_path()) {
    if (fs::is_directory(folder / "assets")) return folder / "assets";
    if (folder == folder.root_path()) break;
  }
  throw std::runtime_error("there is no assets folder beside or above " + program.string());
}

}  // namespace

void Assets::Add(Asset* asset, std::string_view name, Action wire) {
  asset->_assetName = name;
  // Listed before it is wired, so that a `wire` that asks for the same asset finds this one
  // instead of making a second.
  Engine::Use<Library>().assets.emplace_back(asset);
  Build([&] {
    wire();
    // Queued after `wire` returns, so an asset first shared inside `wire` queues its `OnLoad`
    // ahead of this one.
    Engine::Use<World>().AfterWiring({asset, &Asset::OnLoad});
  });
}

Asset* Assets::FindFirst(std::string_view name, bool (*matches)(const Asset&)) {
  for (const auto& asset : Engine::Use<Library>().assets) {
    if ((name.empty() || asset->_assetName == name) && matches(*asset)) return asset.get();
  }
  return nullptr;
}

Asset* Assets::CloneAny(const Asset& original) {
  if (!original._clone) throw std::logic_error("\"" + original._assetName + "\" cannot be cloned");
  return original._clone(original);
}

void Assets::UnloadAll() {
  std::vector<std::unique_ptr<Asset>>& assets = Engine::Use<Library>().assets;
  // Every hook runs before any asset is freed, so `OnUnload` may still use other assets.
  for (size_t i = assets.size(); i-- > 0;) {
    Guarded("an asset's OnUnload", [&] { assets[i]->OnUnload(); });
  }
  while (!assets.empty()) {
    // Taken off the list before it is destroyed, so a destructor that searches the assets cannot
    // find the dying one.
    const std::unique_ptr<Asset> last = std::move(assets.back());
    assets.pop_back();
  }
}

void Assets::RegisterTemplate(std::string path, Template source) {
  Engine::Use<Library>().templates.Set(path, std::move(source));
}

Template Assets::FindTemplate(std::string_view path) {
  const Template* source = Engine::Use<Library>().templates.Find(path);
  return source ? *source : Template();
}

std::string Assets::FilePath(std::string_view path) {
  static const fs::path kFolder = FindAssetsFolder();
  return kFolder / path;
}

std::optional<std::string> Assets::ReadFile(std::string_view path) {
  // `Find` makes no library and gives null without an engine, so files can be read before a run
  // starts.
  if (const Library* library = Engine::Find<Library>()) {
    // An entry that holds nothing is returned too, and so hides a file on disk.
    if (const auto* provided = library->providedFiles.Find(path)) return *provided;
  }
  const std::string file = FilePath(path);
  std::error_code ignored;
  std::ifstream stream(file, std::ios::binary);
  if (!stream || !fs::is_regular_file(file, ignored)) return std::nullopt;
  std::ostringstream content;
  content << stream.rdbuf();
  return std::move(content).str();
}

void Assets::ProvideFile(std::string path, std::optional<std::string> content) {
  Engine::Use<Library>().providedFiles.Set(path, std::move(content));
}

}  // namespace hx
