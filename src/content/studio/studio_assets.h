#pragma once

#include "shared/numbers/number_manager.h"
#include "studio/app/remote_game_config.h"
#include "studio/bridge/events_holder.h"

namespace content {

/// The two flags and three channels that the game, the bridge and the coin booster share.
TarsenSDKAddition::EventsHolder& GameEvents();

/// The game's remote values. Bind variables to it while the boot scene is being wired.
TarsenSDK::RemoteConfig::RemoteGameConfig& RemoteGameValues();

/// The amounts that the rewards kit's screens show: "coin", and the balance and the coins added of
/// each widget and of the top bar.
GameShell::GSUINumberManager& NumberRegistry();

}  // namespace content
