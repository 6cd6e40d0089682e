#pragma once

#include <string>

#include "standin/overlay/overlay.h"

namespace standin {

/// An invented product for the test ads to praise.
struct Creative {
  const char* id;
  const char* title;
  const char* art;
  hx::Color color;
};

/// They come round in turn.
const Creative& CreativeNumber(int number);
/// In the device's language.
std::string SloganOf(const Creative& creative);

/// An overlay below the full-screen ads whose units are density-independent pixels.
hx::UiRect& CreateDensityOverlay(std::string name);

/// Makes `rect` the yellow tag that marks a test ad.
void AddTestAdTag(hx::UiRect& rect, float textSize);
/// Makes `rect` a picture from assets/art that lets the pointer through.
hx::Image& AddPicture(hx::UiRect& rect, const char* art);
/// Makes `rect` a white text that shrinks to fit and lets the pointer through.
hx::Label& AddAdText(hx::UiRect& rect, std::string_view text, hx::Font font, float size);

}  // namespace standin
