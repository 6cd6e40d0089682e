/*
 * Turns the start options into a running desktop game: the constructor creates the app from its
 * data folder and settings, then the window, opens the audio device, and last starts the app with
 * the desktop's address, clipboard and graphics facilities.
 */
#include "app/windowed_game.h"

#include "base/log.h"
#include "engine/audio/audio.h"
#include "platform/settings.h"

namespace app {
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

WindowOptions WindowFor(const Options& options) {
  const ScreenSize size = options.size.value_or(ScreenSize{});
  return {.title = platform::App().productName,
          .width = size.width,
          .height = size.height,
          .icon = "logo/emblem"};
}

}  // namespace

WindowedGame::WindowedGame(const Options& options)
    : _game({options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder,
             LoadSettings(options.configFile)}),
      _window(WindowFor(options)) {
  Audio::OpenDevice();
  // DesktopFacilities reads the graphics device at once, unlike the callbacks it hands over, so it
  // is called after the window has been built.
  _game.Start(/*isHeadless=*/false, DesktopFacilities());
}

}  // namespace app
