#pragma once

#include <string>
#include <vector>

#include "base/callback.h"

namespace standin {

/// A modal card with a text and a column of buttons.
struct Sheet {
  struct Choice {
    std::string label;
    hx::Action onChosen;
    /// Of its button's object, the same in every language; the label when empty.
    std::string name;
  };

  /// Of its scene object.
  std::string name;
  std::string title;
  std::string message;
  /// The first is highlighted.
  std::vector<Choice> choices;
  /// When set, a tap beside the card closes it and runs this.
  hx::Action onDismiss;
  bool atBottom = false;
};

/// Shows the sheet over everything else, once any earlier one has been answered. It closes before
/// the chosen action runs.
void ShowSheet(const Sheet& sheet);

}  // namespace standin
