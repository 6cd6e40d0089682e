#pragma once

#include <string_view>

#include "content/screens/wiring.h"

// Building blocks of the game's own screens.

namespace content::screens {

/// A child that fills its parent and starts out hidden.
hx::UiRect& HiddenLayer(hx::UiRect& parent, std::string name);
/// A hidden layer whose contents `build` makes the first time it is shown, so that a scene load
/// pays only for the panels that the player opens. Whatever the game holds of the panel must
/// therefore live on the layer itself.
hx::UiRect& LazyLayer(hx::UiRect& parent, std::string name,
                      hx::Callback<void(hx::UiRect& layer)> build);

/// Runs an action each time a rectangle comes on screen.
void WhenShown(hx::UiRect& rect, hx::Action action);
/// Runs an action in every frame in which a rectangle is on screen.
void WhileShown(hx::UiRect& rect, hx::Action action);
/// Keeps a label at the value of a number that outlives it, written as the kits' counters write
/// amounts: every digit, grouped as the device's culture groups them.
void ShowNumber(hx::Label& label, const int& number);
/// Fills a label from the game's text table.
hx::Label& Translate(hx::Label& label, std::string key);

/// An action that shows or hides an object, with the click sound.
hx::Action Shows(UI& ui, hx::Ref<hx::Object> object, bool shown = true);

/// A dark pill with an icon over its left end. Returns the label on it.
hx::Label& Counter(hx::UiRect& parent, std::string name, const style::Spot& spot,
                   std::string_view icon, hx::Color color = style::kSmoke);
/// A picture with a caption below it, as on the start screen.
hx::Button& MenuButton(hx::UiRect& parent, std::string name, const style::Spot& spot,
                       std::string_view icon, hx::Action onClick);
hx::Label& MenuCaption(hx::Button& button);

inline constexpr float kPageWidth = 1000;

/// A screen of its own, below the counters.
struct PageParts {
  /// Has room on its left.
  hx::UiRect& header;
  /// A row for `Tab`s.
  hx::UiRect& tabs;
  hx::UiRect& card;
};
PageParts Page(hx::UiRect& root, std::string_view titleKey, const style::Tone& tone,
               hx::Action onClose);
/// Whether any page is on screen.
bool IsPageOpen();

struct TabParts {
  hx::Object& button;
  /// Covers the button while the tab is the chosen one.
  hx::Object& chosen;
};
TabParts Tab(hx::UiRect& tabs, std::string name, std::string_view key, float width,
             hx::Action onClick);

/// The picture of a skin, by its id.
std::string SkinArt(int skinId);
int SkinCount();

}  // namespace content::screens
