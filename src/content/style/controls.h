#pragma once

#include <string>
#include <string_view>

#include "content/style/surfaces.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"

namespace content::style {

/// What is on a button. A picture from "glyphs/" takes the colour of the text.
struct ButtonLook {
  std::string_view text;
  std::string_view icon;
  Tone tone = kGreen;
};

struct ButtonParts {
  hx::Button& button;
  /// Sinks while the button is pressed. Holds the icon and the label in a row.
  hx::UiRect& face;
  hx::Label& label;
};

/// Makes a raised button of any `hx::Button` whose rectangle has its height already.
ButtonParts DressButton(hx::Button& button, const ButtonLook& look);
/// `PushButton(card, "Claim", Sized(kButtonSize), {"Claim", "glyphs/video", kOrange}, onClick)`.
ButtonParts PushButton(hx::UiRect& parent, std::string name, const Spot& spot,
                       const ButtonLook& look, hx::Action onClick = {});
/// A round button with only a picture.
hx::Button& RoundButton(hx::UiRect& parent, std::string name, const Spot& spot,
                        std::string_view icon, const Tone& tone, hx::Action onClick = {});
/// Makes a whole rectangle, with whatever is in it, a button that shrinks a little when pressed.
hx::Button& Tappable(hx::UiRect& rect, hx::Action onClick = {});
/// Words alone, for the choice that steps back.
ButtonParts TextButton(hx::UiRect& parent, std::string name, const Spot& spot,
                       std::string_view text, hx::Action onClick = {}, hx::Color color = kSoftInk);
/// Adds a label, or a picture, to the row on a button's face.
hx::Label& AddFaceText(hx::UiRect& face, std::string name, std::string_view text, const Tone& tone);
hx::Image& AddFaceIcon(hx::UiRect& face, std::string_view art, const Tone& tone);

inline const hx::Vec2 kSwitchSize{150, 84};

/// The look of a switch in one position, filling its parent.
hx::UiRect& SwitchFace(hx::UiRect& parent, bool on);
/// An on/off switch; give it `kSwitchSize`.
hx::Toggle& Switch(hx::UiRect& parent, std::string name, const Spot& spot, bool on = false);

/// A column that scrolls. Returns the column; members keep their height and get its width.
hx::UiRect& ScrollList(hx::UiRect& parent, std::string name, const Spot& spot,
                       float spacing = kGap);

}  // namespace content::style
