#pragma once

#include <string>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace hx {

/// The look of a drop-down's open list.
struct DropDownStyle {
  /// Behind the list and behind the chosen item.
  Sprite sprite;
  float cornerRadius = 0;
  Color background = kWhite;
  Color chosen = Color::Hex(0xDDD8F8);
  Color textColor = kBlack;
  TextStyle text{.font = Font::Body, .wrap = false, .minSize = 16};
  float itemHeight = 80;
  /// A longer list scrolls.
  int visibleItems = 6;
};

/// One choice out of a list that opens on a click, above everything else.
class DropDown : public Control {
 public:
  const std::vector<std::string>& Options() const { return _options; }
  /// Brings the value into the new range silently.
  DropDown& SetOptions(std::vector<std::string> options);

  /// The index of the chosen option.
  int Value() const { return _value; }
  /// Held to the options. Raises `onValueChanged` if that is a change.
  void SetValue(int index);
  void SetValueSilently(int index);

  bool IsOpen() const { return static_cast<bool>(_popup); }
  void Open();
  void Close();

  /// Shows the chosen option.
  Ref<Label> caption;
  DropDownStyle style;

  Event<int> onValueChanged;

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(PointerEvent& event) override;

 private:
  void BuildList(UiRect& popup);
  void AddItem(UiRect& content, int index);

  std::vector<std::string> _options;
  int _value = 0;
  Ref<Object> _popup;
};

}  // namespace hx
