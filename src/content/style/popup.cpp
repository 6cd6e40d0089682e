/*
 * Puts together a popup from a veil, a card that grows with its contents, and a ribbon and close
 * button that stay out of the card's layout.
 */
#include "content/style/popup.h"

#include "content/style/motion.h"

using namespace hx;

namespace content::style {

PopupParts Popup(UiRect& root, std::string_view title, const Tone& tone) {
  UiRect& veil = Veil(root);
  UiRect& card = Card(root, "Card", Sized({kPopupWidth, kPopupWidth}));
  // The ribbon reaches 136 - 62 = 74 into the card, so the top padding of 112 leaves 38 below it.
  // The bottom padding adds the lip, which the face doesn't cover.
  card.Add<VerticalLayout>(
      LineSettings{.spacing = kGap, .padding = {kMargin, kMargin, 112, kMargin + kLip}});
  card.Add<SizeFitter>(SizeFitter::Height);
  card.Add<Appear>(0.8f);
  return {veil, card, Ribbon(card, title, tone)};
}

Label& Ribbon(UiRect& card, std::string_view title, const Tone& tone) {
  UiRect& ribbon = Unmanaged(Card(card, "Ribbon", At(Align::Top, {0, 62}, {640, 136}), tone, 48));
  return Banner(ribbon, "Title", Inset({36, 36, 0, kLip}), title, kTitleText - 4, tone.lip)
      .SetTitle();
}

Button& CloseButton(UiRect& card, Action onClick) {
  Button& close = RoundButton(card, "Close", At(Align::TopRight, {26, 38}, {104, 104 + kLip}),
                              "glyphs/close", kCoral, std::move(onClick));
  Unmanaged(close.Rectangle());
  return close;
}

}  // namespace content::style
