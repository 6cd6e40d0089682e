/*
 * Gives access to the assets that several parts of the game share, each asked for by a fixed name,
 * with a function that fills in those that need contents.
 */
#include "content/studio/studio_assets.h"

using namespace TarsenSDK;
using GameShell::GSUINumberManager;
using hx::Assets;
using TarsenSDKAddition::EventsHolder;

namespace content {

EventsHolder& GameEvents() {
  return Assets::Shared<EventsHolder>("EventsHolder", [](EventsHolder& events) {
    events.preventIconShowingVariable = Assets::Shared<BoolVariable>("PreventIconShowing");
    events.preventAutoOpenPopupVariable = Assets::Shared<BoolVariable>("PreventAutoOpenPopup");
    events.evGameStarted = Assets::Shared<GameEvent>("GameStarted");
    events.evMovePerformed = Assets::Shared<GameEvent>("MovePerformed");
    events.evLevelStarted = Assets::Shared<IntGameEvent>("LevelStarted");
  });
}

RemoteConfig::RemoteGameConfig& RemoteGameValues() {
  return Assets::Shared<RemoteConfig::RemoteGameConfig>("RemoteGameConfig");
}

GSUINumberManager& NumberRegistry() {
  return Assets::Shared<GSUINumberManager>("NumberManager", [](GSUINumberManager& numbers) {
    // The ids are appended, so filling the same registry twice would list each of them twice.
    for (const char* id : {"coin", "widgetCoinBalance", "widgetNewCoinBalance", "widgetCoin",
                           "widgetNewCoin", "topUICoin", "topUINewCoin"}) {
      numbers.resources.emplace_back(id);
    }
  });
}

}  // namespace content
