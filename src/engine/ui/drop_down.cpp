/*
 * Builds the open list from scratch on each `Open` and destroys it on `Close`, so while closed
 * there is just the value and its caption. The list hangs below the control but sorts itself on
 * the last layer, which frees it from the masks above. Choosing an item, pressing outside,
 * replacing the options or disabling the control closes it.
 */
#include "engine/ui/drop_down.h"

#include <algorithm>
#include <climits>

#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace hx {
namespace {

constexpr float kGap = 8;

}  // namespace

DropDown& DropDown::SetOptions(std::vector<std::string> options) {
  // The items of an open list carry indices into the old options, so it goes before they are
  // replaced.
  Close();
  _options = std::move(options);
  SetValueSilently(_value);
  return *this;
}

void DropDown::SetValue(int index) {
  const int before = _value;
  SetValueSilently(index);
  // Compares after clamping: with three options and 2 chosen, setting 7 gives 2 again and raises
  // nothing.
  if (_value != before) onValueChanged.Raise(_value);
}

void DropDown::SetValueSilently(int index) {
  // The order of the clamps matters for an empty list: the upper bound is then -1, and the outer
  // `max` brings the value back to 0.
  _value = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
  if (caption) caption->SetText(_options.empty() ? std::string_view() : _options[_value]);
}

void DropDown::Open() {
  if (IsOpen() || _options.empty()) return;
  Build([this] {
    UiRect& popup = Rectangle().AddChild("List");
    _popup = popup.Owner();
    popup.Add<LayoutElement>().SetIgnored(true);
    popup.Add<Canvas>()
        .SetOverrideSorting(true)
        .SetSortingLayer(kSortingLayers.size() - 1)
        .SetSortOrder(INT_MAX);

    // A press anywhere else on the screen closes the list.
    constexpr float kBeyondAnyScreen = 1e5f;
    UiRect& outside = popup.AddChild("Outside").Stretch(Padding::All(-kBeyondAnyScreen));
    // Invisible, but a button needs a graphic to catch the pointer. The card is added later, so it
    // lies above this one and is hit first.
    outside.Add<Image>(kClear);
    outside.Add<Button>().onClick.Add(this, &DropDown::Close);
    BuildList(popup);
  });
}

void DropDown::BuildList(UiRect& popup) {
  const int count = static_cast<int>(_options.size());
  const float roomBelow = popup.LocalRect().y - popup.ScreenToLocal(Vec2(0)).y;
  const float roomAbove =
      popup.ScreenToLocal(Screen::Current().Size()).y - popup.LocalRect().Max().y;
  const float wanted = std::min(count, style.visibleItems) * style.itemHeight + 2 * kGap;
  // With ten options and the default style, `wanted` is 6 * 80 + 16 = 496. Given 300 below and 700
  // above, 300 is short of 504 and less than 700, so the list opens upwards at its full 496. If
  // neither side has room, the larger one is used, the height is cut and the list scrolls.
  const bool opensDown = roomBelow >= wanted + kGap || roomBelow >= roomAbove;
  const float height = std::min(wanted, (opensDown ? roomBelow : roomAbove) - kGap);

  UiRect& card = popup.AddChild("Card");
  card.Dock(opensDown ? Align::Bottom : Align::Top, height,
            {.top = -height - kGap, .bottom = -height - kGap});
  card.Add<Image>(style.sprite, style.background).SetCornerRadius(style.cornerRadius);
  auto& scroll = card.AddChild("Viewport").Stretch(Padding::All(kGap)).Add<ScrollView>();
  UiRect& content = scroll.MakeContent();
  content.Add<VerticalLayout>(LineSettings{.controlWidth = true, .expandWidth = true});
  for (int index = 0; index < count; ++index) AddItem(content, index);
  // Items are added in the order of the options, so the child at `_value` is the chosen one.
  scroll.Reveal(UiRect::Of(content.Owner().Child(_value)));
}

void DropDown::AddItem(UiRect& content, int index) {
  UiRect& item = content.AddChild("Item").Dock(Align::Top, style.itemHeight);
  item.Add<Image>(style.sprite, index == _value ? style.chosen : kClear)
      .SetCornerRadius(std::max(style.cornerRadius - kGap, 1.0f));
  item.AddChild("Label")
      .Stretch(Padding::Sides(2 * kGap, 0))
      .Add<Label>(_options[index], style.text, style.textColor);
  item.Add<Button>().onClick.Add(this, [this, index] {
    // Closing first lets a listener of `onValueChanged` open the list again, which `Open` refuses
    // while one is up.
    Close();
    SetValue(index);
  });
}

void DropDown::Close() {
  const Ref<Object> popup = std::exchange(_popup, nullptr);
  if (popup) Destroy(popup->SetActive(false));
}

void DropDown::OnEnable() {
  Control::OnEnable();
  // `caption` is a plain field, so one assigned after the options gets its text here.
  SetValueSilently(_value);
}

void DropDown::OnDisable() {
  Control::OnDisable();
  Close();
}

void DropDown::OnPointerClick(PointerEvent&) {
  if (IsUsable()) Open();
}

}  // namespace hx
