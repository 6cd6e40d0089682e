/*
 * Builds the boxes that open over the game: settings, the power-up guide, the skin trial offer and
 * the general message box. Each Add function makes a layer and stores its object or panel in the
 * UI controller, which later shows and hides it. The settings and message boxes are built at once,
 * while the other two pass a builder to LazyLayer. Where two parts exclude each other, the active
 * state of one decides whether the other shows.
 */
#include "content/screens/pieces.h"
#include "game/meta/message_box_panel.h"

using namespace hx;
using namespace content::style;

namespace content::screens {
namespace {

/// Returns the mark that shows while the setting is off. Then `offGlyph`, when given, takes the
/// place of `glyph`.
Object& AddSetting(UiRect& card, std::string name, std::string_view glyph, std::string_view key,
                   Action onClick, std::string_view offGlyph = {}) {
  UiRect& row = Plate(card, std::move(name), Sized({kPopupInnerWidth, 140}));
  Tappable(row, std::move(onClick));
  // Both icons lie on the same spot, and one of them shows at a time.
  const Spot iconSpot = At(Align::Left, {32, 0}, {76, 76});
  UiRect& onIcon = Icon(row, "Icon", iconSpot, glyph, kViolet.face).Rectangle();
  UiRect& offIcon =
      Icon(row, "IconOff", iconSpot, offGlyph.empty() ? glyph : offGlyph, kViolet.face).Rectangle();
  Heading(row, "Label", Inset({.left = 136, .right = 210}), Localized(key), 50)
      .SetAlign(Align::Left);
  UiRect& slot = Box(row, "Switch", At(Align::Right, {-28, 0}, kSwitchSize));
  UiRect& on = SwitchFace(slot, true);
  UiRect& off = SwitchFace(slot, false);
  // The off mark is the only state kept here. The click action changes it through the returned
  // object, and the on face and both icons follow while the row is shown. With the off mark
  // active, the sound row shows its crossed glyph and hides the plain one.
  WhileShown(row, [&on, &off, &onIcon, &offIcon] {
    const bool isOff = off.Owner().IsActiveSelf();
    SetShown(on, !isOff);
    SetShown(onIcon, !isOff);
    SetShown(offIcon, isOff);
  });
  return off.Owner();
}

// One key serves three times: "COMBO" names the row and finds its title, and "COMBO_TEXT" finds
// its description.
void AddPowerUp(UiRect& card, const std::string& key, std::string_view icon) {
  UiRect& row = Plate(card, key, Sized({kPopupInnerWidth, 190}));
  Icon(row, "Icon", At(Align::Left, {24, 0}, {130, 130}), icon);
  // The insets run left, right, top, bottom. In a row 190 high the name takes 190 - 16 - 114 = 60
  // and ends at 76, so the text can begin at 78.
  Heading(row, "Name", Inset({180, 24, 16, 114}), Localized(key), 48).SetAlign(Align::Left);
  Paragraph(row, "Text", Inset({180, 24, 78, 14}), Localized(key + "_TEXT"), 34)
      .SetAlign(Align::TopLeft);
}

void BuildSkinTrialBox(UiRect& root, UI& ui) {
  UiRect& card = Popup(root, Localized("SKIN_TRY")).card;
  Showpiece(card, "Picture", Sized({340, 340}), "skins/vampire", kViolet.face);
  Paragraph(card, "Text", Sized({kPopupInnerWidth, 120}), Localized("SKIN_TRY_TEXT"));
  // The close action is bound by PushButton and the click sound is added as a second listener, so
  // one tap runs both.
  PushButton(card, "OK", Sized(kButtonSize), {Localized("OK")}, {&ui, &UI::closeSkinChance})
      .button.onClick.Add(&ui, &UI::PlayClickSound);
}

void BuildPowerUpBox(UiRect& root, UI& ui) {
  UiRect& card = Popup(root, Localized("POWER_UPS"), kSky).card;
  CloseButton(card, {&ui, &UI::closeSkillInfoBox}).onClick.Add(&ui, &UI::PlayClickSound);
  AddPowerUp(card, "COMBO", "icons/flame");
  AddPowerUp(card, "BOOST", "icons/boost");
  AddPowerUp(card, "FLASH", "icons/flash");
  AddPowerUp(card, "PUMPKIN", "icons/pumpkin");
  PushButton(card, "TrySkin", Sized({kButtonSize.x, 120}),
             {Localized("SKIN_TRY"), "skins/vampire", kPale}, {&ui, [&ui] {
                                                                 // This box closes before the trial box opens, so
                                                                 // that the two are not left open together.
                                                                 ui.closeSkillInfoBox();
                                                                 ui.showSkinChance();
                                                                 ui.PlayClickSound();
                                                               }});
}

}  // namespace

void AddSettingsBox(UiRect& parent, const Wiring& wiring) {
  UI& ui = wiring.ui;
  UiRect& root = HiddenLayer(parent, "SettingsBox");
  ui.settingBox = root.Owner();
  UiRect& card = Popup(root, Localized("SETTINGS")).card;
  CloseButton(card, {&ui, &UI::CloseNewSettingBox});
  ui.soundoff = AddSetting(card, "SoundSwitch", "glyphs/sound", "SOUND", {&ui, &UI::SoundsClicked},
                           "glyphs/sound_off");
  // No off glyph is given, so both icons are the same and only the switch shows the change.
  ui.vibrateoff = AddSetting(card, "VibrationSwitch", "glyphs/vibrate", "VIBRATION",
                             {&ui, &UI::VibrateClicked});
  // Goes out with the GameScreens result, so that code outside this box can reach the card.
  wiring.result.settingsCard = card;
}

// The layers exist at once, so the controller can hold their objects before any contents are
// built.
void AddPowerUpBoxes(UiRect& parent, const Wiring& wiring) {
  UI& ui = wiring.ui;
  ui.skillInfoBox =
      LazyLayer(parent, "PowerUpBox", {&ui, [&ui](UiRect& root) { BuildPowerUpBox(root, ui); }})
          .Owner();
  ui.skinChanceBox =
      LazyLayer(parent, "SkinTrialBox", {&ui, [&ui](UiRect& root) { BuildSkinTrialBox(root, ui); }})
          .Owner();
}

void AddMessageBox(UiRect& parent, const Wiring& wiring) {
  UI& ui = wiring.ui;
  UiRect& root = HiddenLayer(parent, "MessageBox");
  MessageBoxPanel& box = root.Add<MessageBoxPanel>();
  ui.messagebox = box;

  // A question comes without the dark cover, but must not let taps through either.
  Veil(root, kVeil.WithAlpha(0.35f));
  // The popup brings a dark veil of its own, which the panel gets as _bg and can turn off for a
  // question. The lighter veil beneath is separate and stays.
  const PopupParts popup = Popup(root, "");
  UiRect& card = popup.card;
  box._bg = popup.veil.Owner();
  // The panel has its own title inside the card, so the popup's is hidden together with the object
  // that holds it.
  popup.title.Owner().Parent()->SetActive(false);
  // Kept out of the card's column, which would otherwise place it among the lines. The height adds
  // kLip to a face of 160 by 160.
  UiRect& badge = Unmanaged(
      Card(card, "Badge", At(Align::Top, {0, 76}, {160, 160 + kLip}), kViolet, kFullRadius));
  // The extra kLip at the bottom centres the bell on the face and not on the whole badge: 160 - 32
  // - 32 leaves 96 each way.
  Icon(badge, "Icon", Inset({32, 32, 32, 32 + kLip}), "icons/bell");

  box._title = Heading(card, "Title", Sized({kPopupInnerWidth, 80}), "").SetTitle();
  box._icon = Icon(card, "Icon", Sized({280, 280}), "");
  box._body = Paragraph(card, "Body", Sized({660, 190}), "", 46, kInk);

  UiRect& answers = Row(card, "Answers", Sized({kPopupInnerWidth, kButtonSize.y}), kGap);
  const Spot half = Sized({380, kButtonSize.y});
  const ButtonParts no = PushButton(answers, "NoButton", half, {.tone = kPale});
  const ButtonParts yes = PushButton(answers, "YesButton", half, {});
  box._noButton = no.button;
  box._noButtonText = no.label;
  box._yesButton = yes.button;
  box._yesButtonText = yes.label;

  Button& close = PushButton(card, "OK", Sized(kButtonSize), {Localized("OK")},
                             {&ui, [&ui] { ui.CloseMessageBox(1); }})
                      .button;
  close.onClick.Add(&ui, &UI::PlayClickSound);
  box._closeButton = close.Owner();
  // The OK button decides: when it is active the yes and no row is hidden, otherwise the row is
  // shown, so a notice has one button and a question has two.
  WhenShown(root, [&answers, &close] { SetShown(answers, !close.Owner().IsActiveSelf()); });
}

}  // namespace content::screens
