#include "app/app.h"

#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>

#include "content/scenes.h"
#include "engine/net/loopback.h"
#include "engine/scene/scenes.h"
#include "engine/storage/stored.h"
#include "game/meta/pack_table.h"
#include "platform/settings.h"

namespace app {

using namespace hx;

namespace {

/// Runs `use`, and names the file and the section in any complaint about the settings.
template <class Use>
void UseSection(const SettingsFile& settings, std::string_view section, const Use& use) {
  try {
    use(settings.values[section]);
  } catch (const JsonError& error) {
    throw SettingsError(fmt::format("{}: /{}/{}", settings.path, section, error.what()));
  }
}

/// The store stand-in sells the packs of the game's table at the table's prices, unless the
/// settings list packages of their own.
void OfferGamePacks(Json& settings) {
  if (settings.FindAt("/standins/store/packages")) return;
  JsonArray packages;
  for (const PackRow& pack : PackTable()) {
    packages.push_back(JsonObject{
        {"identifier", pack.packageId}, {"productId", pack.storeProductId}, {"price", pack.price}});
  }
  settings.SetAt("/standins/store/packages", std::move(packages));
}

}  // namespace

App::App(Launch launch) : _launch(std::move(launch)) {
  HideSecrets(_launch.settings.values);
  OfferGamePacks(_launch.settings.values);
  // First, since it is what refuses a second copy of the game on the same folder.
  Stored::Open(_launch.dataFolder);
  UseSection(_launch.settings, "backend", [&](const Json& section) {
    _backend = std::make_unique<standin::LoopbackBackend>(_launch.dataFolder, section);
  });
  Publish(_launch.settings.values);
  Engine::Use<LoopbackTraffic>().countHeld = [this] { return _backend->HeldRequests(); };
  Engine::Use<LoopbackTraffic>().AddClient([this] { return _backend->PushesUnderWay(); });
}

void App::Start(bool isHeadless, standin::Desktop desktop) {
  UseSection(_launch.settings, "standins", [&](const Json&) {
    _standIns = &Engine::Install<standin::StandIns>(_launch.dataFolder, isHeadless, desktop,
                                                    platform::Setting("/standins"));
  });
  content::RegisterScenes();
  Scenes::Load(0);
}

void App::Publish(const Json& settings) {
  Engine::Use<platform::Settings>().values = WithLoopbackAddress(settings, _backend->Port());
}

void App::ChangeSetting(const std::string& pointer, Json value) {
  const Json& old = _launch.settings.values;
  Json changed = WithSetting(old, pointer, std::move(value));
  // A pointer lies in one section, so at most one of these can throw or have any effect.
  if (changed["backend"] != old["backend"]) _backend->Configure(changed["backend"]);
  _standIns->Configure(WithLoopbackAddress(changed["standins"], _backend->Port()));
  HideSecrets(changed);
  Publish(changed);
  _launch.settings.values = std::move(changed);
}

std::string DefaultDataFolder() {
  namespace fs = std::filesystem;
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "helix-tower";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error("HOME is not set: name a folder with --data-dir");
  return fs::path(home) / ".local/share/helix-tower";
}

}  // namespace app
