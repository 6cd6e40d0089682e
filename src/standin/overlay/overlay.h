#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

// The pieces from which stand-ins draw what a phone shows over an app. They share the game's
// colours but are flatter, so that a player can tell the phone from the game.

namespace standin {

inline constexpr hx::Color kInk = hx::Color::Hex(0x2B2358);
inline constexpr hx::Color kAccent = hx::Color::Hex(0x7657FF);
inline constexpr hx::Color kPale = hx::Color::Hex(0xEEEAFF);

/// Back to front.
enum class OverlayLayer { SmallAds, Ads, Sheets, Toasts };

/// A full-screen canvas, at least 1080 by 1920 units, above all of the app's. It survives scene
/// loads and runs while the app is paused. Destroy its object to take it away.
hx::UiRect& CreateOverlay(std::string name, OverlayLayer layer);

/// Takes all pointer input from the app, and dims it by `veil`, while `overlay` is active. A press
/// beside the overlay's own content clicks the returned button.
hx::Button& CoverApp(hx::UiRect& overlay, hx::Color veil);

hx::Image& AddRoundedBox(hx::UiRect& rect, hx::Color color, float cornerRadius);
/// Makes `rect` a pill with a caption.
hx::Button& AddPillButton(hx::UiRect& rect, std::string_view caption, hx::Color fill,
                          hx::Color ink);

}  // namespace standin
