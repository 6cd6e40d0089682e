/*
 * Builds the debugger's widgets out of the game's styled parts. A template's build function adds
 * the widget component to the root object, sizes the root as a row and stores the created labels,
 * buttons and sliders in the widget's fields, through which the debugger reaches them. Title,
 * Value, TextBox and BuildToggleParts are shared between widgets so that their rows look alike.
 * The two public functions return references to shared templates, not copies.
 */
#include "content/debug/debug_widgets.h"

#include "content/style/style.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"

using namespace hx;
using namespace content::style;
using namespace BriskoSDK::Debugger;

namespace content {
namespace {

constexpr float kRowHeight = 84;
constexpr float kText = 30;

// Every widget is a row of the screen's column; the column gives it its width.
UiRect& RowRect(Object& root, float height) {
  UiRect& rect = UiRect::Of(root);
  rect.SetSizeDelta({0, height});
  return rect;
}

// The share is the part of the row's width, from the left, that the title may use. The negative
// size delta shrinks the label inside that span: on a row 1000 wide, the default gives 480 - 28 =
// 452.
Label& Title(UiRect& row, float share = 0.48f) {
  Label& title = Paragraph(
      row, "Title",
      {.anchorMin = {0, 0}, .anchorMax = {share, 1}, .position = {20, 0}, .sizeDelta = {-28, -8}},
      "", kText, kInk);
  title.SetAlign(Align::Left).SetRichText(true);
  return title;
}

// Spans the row between two fractions of its width. "from" should not be less than the title's
// share, or the two texts overlap.
Label& Value(UiRect& row, float from, float to) {
  Label& value = Paragraph(
      row, "Value",
      {.anchorMin = {from, 0}, .anchorMax = {to, 1}, .position = {-20, 0}, .sizeDelta = {-16, -8}},
      "", kText, kSoftInk);
  value.SetAlign(Align::Right).SetRichText(true);
  return value;
}

// The entry's key comes from the widget type itself, while the name only labels the template, so a
// slip in the name does not change the key.
template <class Widget>
WidgetCollectionData::Entry Entry(const char* name, Callback<void(Object&)> build) {
  return {Widget::kClassName, Template(name, std::move(build))};
}

// Takes the base widget so that the copy variant can use it as well. Title and value meet at 0.42,
// and valueEnd lets the caller keep the right end of the row free.
void BuildLabel(Object& root, LabelWidget& widget, float valueEnd) {
  UiRect& row = RowRect(root, kRowHeight);
  Paint(row, kWell);
  widget.titleText = Title(row, 0.42f);
  widget.valueText = Value(row, 0.42f, valueEnd);
}

// Fills a toggle that the caller has already added, which lets the plain toggle row and the upper
// half of the override field share it.
void BuildToggleParts(UiRect& row, ToggleWidget& toggle) {
  toggle.titleText = Title(row, 0.7f);
  // The whole row is the tap target, not just the small switch at its right end.
  toggle.button = Tappable(row);
  UiRect& track = Pill(row, "Switch", At(Align::Right, {-20, 0}, {120, 64}), kPale.lip);
  UiRect& fill = Pill(track, "Fill", Inset(), kGreen.face);
  fill.SetAnchorMin({0, 0});
  // The knob travels between the track's rounded ends.
  UiRect& travel = Box(track, "Travel", Inset({32, 32, 0, 0}));
  // The inset of 32 on both sides is half the track's height of 64, which leaves the knob's centre
  // 120 - 64 = 56 units to move. At 52 high, the knob keeps 6 units free above and below.
  UiRect& handle = Pill(travel, "Knob", Sized({52, 52}), kPaper);
  Slider& slider = track.Add<Slider>();
  slider.fill = fill;
  slider.handle = handle;
  // The slider only displays the state. Left interactable, it could be dragged without going
  // through the row's button.
  slider.SetInteractable(false);
  toggle.slider = slider;
}

InputField& TextBox(UiRect& parent, const Spot& spot) {
  UiRect& box = Plate(parent, "Input", spot, kPaper, 20);
  const Ref<Image> plate = box.Owner().Get<Image>();
  // The plate has to catch touches so that a tap anywhere in the box, and not only on the text,
  // reaches the field.
  plate->SetRaycastTarget(true);
  InputField& field = box.Add<InputField>();
  field.targetGraphic = plate;
  field.label = Paragraph(box, "Text", Inset({16, 16, 4, 4}), "", kText, kInk);
  field.label->SetAlign(Align::Left);
  return field;
}

void BuildOverrideField(Object& root) {
  auto& widget = root.Add<OverrideFieldWidget>();
  // Room for two rows: 2 * 84 + 8 = 176. The toggle takes the upper 84, and the input covers 10 to
  // 78 from the bottom, which leaves a gap of 14 between them.
  UiRect& rect = RowRect(root, 2 * kRowHeight + 8);
  Paint(rect, kWell);
  UiRect& top = Box(rect, "Toggle", Strip(Align::Top, 0, kRowHeight));
  // The toggle sits on a child of its own, so its button covers only the upper strip and taps on
  // the input below do not flip it.
  widget.toggle = top.Owner().Add<ToggleWidget>();
  BuildToggleParts(top, *widget.toggle);
  widget.valueInput = TextBox(rect, Strip(Align::Bottom, 10, kRowHeight - 16, 20));
}

}  // namespace

// To support another widget type, add an entry whose build function adds that very type to the
// root, since the entry is keyed by the type's class name.
WidgetCollectionData& DebugWidgetTemplates() {
  return Assets::Shared<WidgetCollectionData>("WidgetCollectionData", [](auto& data) {
    data.widgetTemplates = {
        Entry<LabelWidget>("LabelWidget",
                           [](Object& root) { BuildLabel(root, root.Add<LabelWidget>(), 1); }),
        Entry<LabelCopyWidget>("LabelCopyWidget",
                               [](Object& root) {
                                 auto& widget = root.Add<LabelCopyWidget>();
                                 // The value ends at 0.88 to make room for the button, which needs
                                 // 60 + 14 = 74 units. The remaining 12 percent provide that on
                                 // rows at least about 617 wide.
                                 BuildLabel(root, widget, 0.88f);
                                 widget.copyButton = RoundButton(
                                     UiRect::Of(root), "Copy", At(Align::Right, {-14, 0}, {60, 60}),
                                     "glyphs/copy", kPale);
                               }),
        Entry<SimpleButtonWidget>(
            "SimpleButtonWidget",
            [](Object& root) {
              auto& widget = root.Add<SimpleButtonWidget>();
              UiRect& row = RowRect(root, 96);
              // The button is dressed with an empty caption; its label is handed to the widget as
              // buttonText for the real one.
              const ButtonParts parts = DressButton(row.Add<Button>(), {"Button", "", kPale});
              // Replaces the size that the button style chose, so that the caption matches the
              // other debugger rows.
              parts.label.SetFontSize(kText);
              widget.button = parts.button;
              widget.buttonText = parts.label;
            }),
        Entry<ToggleWidget>("ToggleWidget",
                            [](Object& root) {
                              auto& widget = root.Add<ToggleWidget>();
                              // Unlike in the override field, the toggle's parts sit directly on
                              // the root row here.
                              UiRect& row = RowRect(root, kRowHeight);
                              Paint(row, kWell);
                              BuildToggleParts(row, widget);
                            }),
        Entry<SliderWidget>("SliderWidget",
                            [](Object& root) {
                              auto& widget = root.Add<SliderWidget>();
                              UiRect& row = RowRect(root, kRowHeight);
                              Paint(row, kWell);
                              widget.titleText = Title(row, 0.4f);
                              // Both vertical anchors are 0.5, so 16 is the track's real height.
                              // Sideways it stretches: a row 1000 wide gives 550 - 40 = 510. The
                              // title stops at 0.4, short of the track's start at 0.45.
                              UiRect& track = Pill(row, "Track",
                                                   {.anchorMin = {0.45f, 0.5f},
                                                    .anchorMax = {1, 0.5f},
                                                    .position = {-30, 0},
                                                    .sizeDelta = {-40, 16}},
                                                   kPale.lip);
                              UiRect& fill = Pill(track, "Fill", Inset(), kViolet.face);
                              fill.SetAnchorMin({0, 0});
                              Slider& slider = track.Add<Slider>();
                              slider.fill = fill;
                              // The inset of 24 is half of the knob's 48, so the knob stays within
                              // the track's ends at both extremes.
                              UiRect& travel = Box(track, "Travel", Inset({24, 24, 0, 0}));
                              slider.handle = Pill(travel, "Knob", Sized({48, 48}), kViolet.lip);
                              // This slider stays interactable, unlike the one in the toggle,
                              // because here dragging is the input.
                              widget.slider = slider;
                            }),
        Entry<InputFieldWidget>("InputFieldWidget",
                                [](Object& root) {
                                  auto& widget = root.Add<InputFieldWidget>();
                                  UiRect& row = RowRect(root, kRowHeight);
                                  Paint(row, kWell);
                                  widget.titleText = Title(row, 0.45f);
                                  // The box starts where the title's share ends and is 84 - 20 =
                                  // 64 high, which leaves some of the well visible around it.
                                  widget.inputField = TextBox(row, {.anchorMin = {0.45f, 0},
                                                                    .anchorMax = {1, 1},
                                                                    .position = {-16, 0},
                                                                    .sizeDelta = {-24, -20}});
                                }),
        Entry<SpacerWidget>("SpacerWidget",
                            [](Object& root) {
                              root.Add<SpacerWidget>();
                              // The row starts with no height and paints nothing, so the template
                              // itself takes no space in the column.
                              RowRect(root, 0);
                            }),
        Entry<HideableArea>("HideableArea",
                            [](Object& root) {
                              auto& widget = root.Add<HideableArea>();
                              UiRect& row = RowRect(root, kRowHeight);
                              // Light, so that the red of a unit that remote
                              // configuration lacks stands out.
                              Paint(row, kPale.face);
                              widget.titleText = Title(row, 0.85f);
                              widget.titleText->SetColor(kViolet.lip);
                              widget.titleText->SetFontSize(34);
                              // A tap anywhere on the header row counts as a tap on the fold
                              // button; the icon is only a sign.
                              widget.foldButton = Tappable(row);
                              // The widget keeps the icon's owner object rather than the image,
                              // because it is the object that gets rotated.
                              widget.foldIcon =
                                  Icon(row, "Fold", At(Align::Right, {-24, 0}, {44, 44}),
                                       "glyphs/chevron_down", kViolet.face)
                                      .Owner();
                              // The template starts with the downward chevron turned by a quarter,
                              // so code that turns it must count from this angle.
                              widget.foldIcon->SetLocalEuler({0, 0, 90});
                            }),
        Entry<LogEntryWidget>("LogEntryWidget",
                              [](Object& root) {
                                // Only the component is added, with no labels or background, so
                                // anything an entry shows has to be supplied by the widget itself.
                                root.Add<LogEntryWidget>();
                                RowRect(root, 0);
                              }),
    };
  });
}

const Template& OverrideFieldTemplate() {
  // Made on the first call and kept until the program ends, so callers may hold on to the
  // reference. Later calls return the same template.
  static const Template source("OverrideFieldWidget", &BuildOverrideField);
  return source;
}

}  // namespace content
