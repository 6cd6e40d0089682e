// helix-tower: the game in a window.

#include <CLI/CLI.hpp>

#include "app/app.h"
#include "app/options.h"
#include "base/log.h"
#include "engine/audio/audio.h"
#include "engine/render/window.h"
#include "platform/settings.h"

namespace {

using namespace hx;

standin::Desktop DesktopFacilities() {
  return {.openAddress =
              [](const std::string& address) {
                if (!Window::OpenUrl(address))
                  Log::Warning("The desktop could not open {}", address);
              },
          .readClipboard = Window::ClipboardText,
          .writeClipboard = Window::SetClipboardText,
          .graphicsDevice = Window::GraphicsDevice()};
}

int Play(const app::Options& options) {
  Log::SetPrintedLevel(options.verbose ? Log::Level::Info : Log::Level::Warning);
  app::App game({options.dataFolder.empty() ? app::DefaultDataFolder() : options.dataFolder,
                 app::LoadSettings(options.configFile)});
  const app::ScreenSize size = options.size.value_or(app::ScreenSize{});
  Window window({.title = platform::App().productName,
                 .width = size.width,
                 .height = size.height,
                 .icon = "logo/emblem"});
  Audio::OpenDevice();
  game.Start(/*isHeadless=*/false, DesktopFacilities());
  window.Run();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  app::Options options;
  CLI::App parser("Helix Tower: drag to turn the tower, and drop the ball to the bottom.",
                  "helix-tower");
  app::AddOptions(parser, options);
  return app::RunProgram(parser, argc, argv, [&] { return Play(options); });
}
