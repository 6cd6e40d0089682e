#pragma once

#include "base/color.h"
#include "engine/ui/ui_rect.h"

namespace content {

inline const hx::Vec2 kLanguageButtonSize{200, 140};

/// Fills `box` with the flag that steps through the studio kit's languages, and the name below it.
void AddLanguageButton(hx::UiRect& box, hx::Color nameColor);

/// The same as a row of the settings box. Its caption says that it is for the loading screen: the
/// game's own texts follow the device.
void AddLanguageSetting(hx::UiRect& settingsCard);

}  // namespace content
