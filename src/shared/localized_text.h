#pragma once

#include <string>

#include "engine/anim/gradient.h"
#include "engine/scene/component.h"

/// Whenever it is enabled, puts one entry of the game's text table into its object's label.
class LocalizedText : public hx::Component {
 public:
  explicit LocalizedText(std::string key = {}) : textID(std::move(key)) {}

  void UpdateText();
  void OnEnable() override { UpdateText(); }

  std::string textID;
  /// When not empty, it takes the place of every "XXX" in the entry.
  std::string XXX;
  /// With `randomColor`, the label gets the colour at a random point of this.
  hx::Gradient colorRange;
  bool randomColor = false;
  bool capitalized = false;
};
