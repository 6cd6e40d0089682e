#pragma once

#include <string_view>

#include "content/style/controls.h"

namespace content::style {

struct PopupParts {
  hx::UiRect& veil;
  /// Stacks what is added to it from the top down, and is as high as that needs. Give each member
  /// a `Sized` spot no wider than `kPopupInnerWidth`.
  hx::UiRect& card;
  /// On a ribbon across the card's upper edge.
  hx::Label& title;
};

/// Fills `root` with a veil and a centred card that springs open whenever `root` is shown.
///
///     PopupParts popup = Popup(root, "No connection", kCoral);
///     Showpiece(popup.card, "Picture", Sized({300, 300}), "icons/bell");
///     Paragraph(popup.card, "Body", Sized({kPopupInnerWidth, 120}), "Check your network.");
///     PushButton(popup.card, "Retry", Sized(kButtonSize), {"Try again"}, retry);
PopupParts Popup(hx::UiRect& root, std::string_view title, const Tone& tone = kViolet);

/// A title on a ribbon across the upper edge of a card. The label is the ribbon's child "Title".
hx::Label& Ribbon(hx::UiRect& card, std::string_view title, const Tone& tone = kViolet);
/// The round button, named "Close", on the upper right corner of a card.
hx::Button& CloseButton(hx::UiRect& card, hx::Action onClick = {});

}  // namespace content::style
