#pragma once

#include <memory>
#include <string>

#include "app/settings_file.h"
#include "engine/scene/engine.h"
#include "standin/backend/loopback_backend.h"
#include "standin/stand_ins.h"

namespace app {

struct Launch {
  std::string dataFolder;
  SettingsFile settings;
};

/// One run of the whole game: the engine, the saved data, the local backend, the stand-ins and the
/// scenes. This is the only place that picks implementations. A host then steps `hx::Engine`.
class App {
 public:
  /// Throws, with a message fit for the player, when the data folder or the settings are unusable.
  explicit App(Launch launch);

  /// Provides the platform's services and asks for the boot scene. Separate from the constructor
  /// because a window, which lends the desktop's facilities, needs the engine first.
  void Start(bool isHeadless, standin::Desktop desktop = {});

  /// Changes one value of the settings while running. Throws, and then changes nothing.
  void ChangeSetting(const std::string& pointer, hx::Json value);
  /// With "{loopback}" still in them.
  const SettingsFile& Settings() const { return _launch.settings; }

  standin::LoopbackBackend& Backend() { return *_backend; }
  standin::StandIns& StandIns() { return *_standIns; }

 private:
  void Publish(const hx::Json& settings);

  Launch _launch;
  std::unique_ptr<standin::LoopbackBackend> _backend;  // outlasts the engine's last requests
  hx::Engine _engine;
  standin::StandIns* _standIns = nullptr;  // owned by the engine
};

/// Where saves live by default: "helix-tower" in the XDG data folder.
std::string DefaultDataFolder();

}  // namespace app
