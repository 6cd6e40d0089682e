#pragma once

#include "content/screens/game_screens.h"
#include "content/style/style.h"
#include "game/meta/support.h"
#include "game/meta/ui.h"
#include "studio/bridge/iap_switcher.h"

// What the files of this folder share.

namespace content::screens {

/// What each screen is wired to while the canvas is built.
struct Wiring {
  const GameWorld& world;
  UI& ui;
  /// Hides what leads to the store while purchases are switched off.
  TarsenSDKAddition::IAPSwitcher& purchases;
  GameScreens& result;
};

/// The counters take this much of the top of every screen.
inline constexpr float kTopBarHeight = 140;

// One per file, from back to front.
void AddStartScreen(hx::UiRect& parent, const Wiring& wiring);
void AddRoundScreen(hx::UiRect& parent, const Wiring& wiring);
void AddHellBox(hx::UiRect& parent, const Wiring& wiring);
void AddShop(hx::UiRect& parent, const Wiring& wiring);
void AddGiftBox(hx::UiRect& parent, const Wiring& wiring);
void AddTopBar(hx::UiRect& parent, const Wiring& wiring);
void AddLevelCompletePanel(hx::UiRect& parent, const Wiring& wiring);
void AddLockedSkinPopup(hx::UiRect& parent, const Wiring& wiring);
void AddPowerUpBoxes(hx::UiRect& parent, const Wiring& wiring);
void AddSettingsBox(hx::UiRect& parent, const Wiring& wiring);
void AddMessageBox(hx::UiRect& parent, const Wiring& wiring);

// The pieces of those that have files of their own.
void AddFailPanel(hx::UiRect& roundScreen, const Wiring& wiring);
hx::Object& AddSevenDayPanel(hx::UiRect& startScreen, const Wiring& wiring);
void AddOffers(hx::UiRect& startScreen, const Wiring& wiring);
void AddSkinList(hx::UiRect& shopCard, const Wiring& wiring);
hx::Template GiftCell();
/// Opens the gift box with every gift listed.
void OpenGifts(UI& ui);

}  // namespace content::screens
