#pragma once

#include <string>

#include "content/style/style.h"
#include "sdk/ui/loading_view.h"
#include "sdk/ui/ui_button_extension.h"
#include "sdk/ui/ui_safe_area.h"

// The kit's own widgets, in the game's style.

namespace content {

/// `style::Popup` for a panel with the back cover: together they dim as much as one veil does, and
/// unless the panel is modal, a tap beside the card reaches the cover and closes it.
style::PopupParts KitPopup(hx::UiRect& root, std::string_view title,
                           const style::Tone& tone = style::kViolet);

/// Makes a smart button of a styled one. It clicks with the kit's sound, and shows a spinner on its
/// face while it is loading.
BriskoSDK::UIButtonExtension& SmartButton(const style::ButtonParts& parts);

/// A spinner that turns on game time while it is shown.
BriskoSDK::LoadingView& LoadingSpinner(hx::UiRect& parent, std::string name,
                                       const style::Spot& spot, hx::Color color = hx::kWhite);

/// A child of a full-screen `panel` that keeps clear of cut-outs and the banner and, if asked to,
/// of the top bar.
BriskoSDK::UISafeArea& KitSafeArea(hx::UiRect& panel, bool belowTopBar = false);

}  // namespace content
