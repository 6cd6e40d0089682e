/*
 * Builds the controls that can be pressed or switched. Raised buttons go through `RaiseButton`,
 * which makes the lip and the sinking face; `DressButton` then fills that face with a row of icon
 * and label. Flat ones go through `Tappable`, which shrinks the whole rectangle instead. What is
 * on a raised button is sized from its height at the time of the call, so a later resize doesn't
 * rescale it.
 */
#include "content/style/controls.h"

#include "engine/ui/canvas.h"

using namespace hx;

namespace content::style {
namespace {

constexpr float kDisabledAlpha = 0.45f;

// Also calls `show` straight away, so that a control which is already disabled looks so before its
// first change.
void FollowInteractable(Control& control, const Callback<void(bool)>& show) {
  control.onInteractableChanged.Add(show);
  show(control.Interactable());
}

void FadeWhileDisabled(Control& control) {
  CanvasGroup& group = control.Owner().GetOrAdd<CanvasGroup>();
  FollowInteractable(control, [&group](bool usable) { group.alpha = usable ? 1 : kDisabledAlpha; });
}

UiRect& RaiseButton(Button& button, const Tone& tone, float radius) {
  UiRect& face = Raise(button.Rectangle(), tone, radius);
  // The two margins add up to the lip, so the face moves without changing its height: pressed,
  // `sunk` is 9, the margins are 9 and 3, and 3 of the 12 units of lip still show.
  button.onPressedChanged.Add(&face, [&face](bool pressed) {
    const float sunk = pressed ? kLip * 0.75f : 0;
    Put(face, Inset({.top = sunk, .bottom = kLip - sunk}));
  });
  // Fading would let the lip show through the face.
  Object& wash = Unmanaged(Plate(button.Rectangle(), "Wash", Inset(),
                                 kPaper.WithAlpha(1 - kDisabledAlpha), radius))
                     .Owner();
  FollowInteractable(button, [&wash](bool usable) { wash.SetActive(!usable); });
  return face;
}

Color TintFor(std::string_view art, const Tone& tone) {
  return art.starts_with("glyphs/") ? tone.text : kWhite;
}

}  // namespace

Label& AddFaceText(UiRect& face, std::string name, std::string_view text, const Tone& tone) {
  // On a button 144 high the face is 132; 0.46 of that is 60.7, so the cap of 58 applies. The
  // label's width of 0 is left to the row's layout to set.
  const float size = std::min(face.Height() * 0.46f, kHeadingText + 4);
  Label& label = Heading(face, std::move(name), Sized({0, face.Height()}), text, size, tone.text);
  if (tone.text == kWhite) label.SetOutline(size * 0.06f, tone.lip);
  return label;
}

Image& AddFaceIcon(UiRect& face, std::string_view art, const Tone& tone) {
  const Vec2 size(std::min(face.Height() * (art.starts_with("glyphs/") ? 0.52f : 0.66f), 88.0f));
  Image& icon = Icon(face, "Icon", Sized(size), art, TintFor(art, tone));
  icon.Owner().Add<LayoutElement>().SetFixed(size);
  return icon;
}

ButtonParts DressButton(Button& button, const ButtonLook& look) {
  const float height = button.Rectangle().Height();
  UiRect& face = RaiseButton(button, look.tone, std::min(height * 0.34f, 48.0f));
  // Kept out of the layout that the face gets next, or the gloss would take a place in the row
  // beside the label.
  Unmanaged(Pill(face, "Gloss", Strip(Align::Top, height * 0.06f, height * 0.09f, height * 0.26f),
                 kWhite.WithAlpha(0.24f)));
  face.Add<HorizontalLayout>(LineSettings{.spacing = height * 0.11f,
                                          .padding = Padding::Sides(height * 0.18f, 0),
                                          .controlWidth = true});
  if (!look.icon.empty()) AddFaceIcon(face, look.icon, look.tone);
  return {button, face, AddFaceText(face, "Label", look.text, look.tone)};
}

ButtonParts PushButton(UiRect& parent, std::string name, const Spot& spot, const ButtonLook& look,
                       Action onClick) {
  Button& button = Box(parent, std::move(name), spot).Add<Button>();
  button.onClick.Add(std::move(onClick));
  return DressButton(button, look);
}

Button& RoundButton(UiRect& parent, std::string name, const Spot& spot, std::string_view icon,
                    const Tone& tone, Action onClick) {
  Button& button = Box(parent, std::move(name), spot).Add<Button>();
  button.onClick.Add(std::move(onClick));
  UiRect& face = RaiseButton(button, tone, kFullRadius);
  Icon(face, "Icon", Sized(Vec2(face.Height() * 0.6f)), icon, TintFor(icon, tone));
  return button;
}

Button& Tappable(UiRect& rect, Action onClick) {
  // Taps need a graphic to land on. One that is there already is reused, with its raycasting
  // turned on, since `Icon` turns it off; otherwise a clear image does the job.
  const Ref<Graphic> graphic = rect.Owner().Get<Graphic>();
  (graphic ? *graphic : rect.Add<Image>(kClear)).SetRaycastTarget(true);
  Button& button = rect.Add<Button>();
  button.onClick.Add(std::move(onClick));
  // This sets the scale of the whole object, so keep an `Idle` with a pulse off it: that writes
  // the same scale every frame.
  button.onPressedChanged.Add(
      &rect, [&rect](bool pressed) { rect.Owner().SetLocalScale(Vec3(pressed ? 0.95f : 1)); });
  FadeWhileDisabled(button);
  return button;
}

ButtonParts TextButton(UiRect& parent, std::string name, const Spot& spot, std::string_view text,
                       Action onClick, Color color) {
  UiRect& area = Box(parent, std::move(name), spot);
  return {Tappable(area, std::move(onClick)), area,
          Heading(area, "Label", Inset(), text, kBodyText + 4, color)};
}

UiRect& SwitchFace(UiRect& parent, bool on) {
  UiRect& track = Pill(parent, on ? "On" : "Off", Inset(), on ? kGreen.face : kPale.lip);
  // In a switch 84 high the knob is 66, which leaves 9 above and below it, the same as at the
  // side.
  const Vec2 knob(parent.Height() - 18);
  Pill(track, "Knob", on ? At(Align::Right, {-9, 0}, knob) : At(Align::Left, {9, 0}, knob), kPaper);
  return track;
}

Toggle& Switch(UiRect& parent, std::string name, const Spot& spot, bool on) {
  UiRect& rect = Box(parent, std::move(name), spot);
  rect.Add<Image>(kClear);
  Toggle& toggle = rect.Add<Toggle>(on);
  toggle.onMark = SwitchFace(rect, true).Owner().SetActive(on);
  toggle.offMark = SwitchFace(rect, false).Owner().SetActive(!on);
  FadeWhileDisabled(toggle);
  return toggle;
}

UiRect& ScrollList(UiRect& parent, std::string name, const Spot& spot, float spacing) {
  UiRect& column = Box(parent, std::move(name), spot).Add<ScrollView>().MakeContent();
  column.Add<VerticalLayout>(LineSettings{
      .spacing = spacing, .align = Align::Top, .controlWidth = true, .expandWidth = true});
  return column;
}

}  // namespace content::style
