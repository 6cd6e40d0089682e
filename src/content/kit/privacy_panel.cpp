/*
 * Builds the privacy popup, made of an overview and two hidden sub-screens that take its place,
 * and the settings button that opens it. Nothing here writes consent: the switches show what
 * UserCentricsController reports and pass taps on to its sheet. AddGdprPanel and AddCcpaPanel each
 * build a sub-screen and return the action that opens it, which AddRegionBlock puts on a link in
 * the overview. The user service must have been added before the panel is built, because the
 * region buttons look it up at once.
 */
#include "content/kit/privacy_panel.h"

#include "content/kit/kit.h"
#include "content/kit/widgets.h"
#include "game/meta/support.h"
#include "game/meta/ui.h"
#include "platform/settings.h"
#include "sdk/identity/consent_buttons.h"
#include "sdk/identity/consent_panels.h"
#include "sdk/identity/privacy_links.h"
#include "sdk/identity/user_centrics_controller.h"
#include "sdk/identity/user_service.h"
#include "sdk/ui/text_width_resizer.h"

using namespace hx;
using namespace BriskoSDK;
using namespace content::style;
using platform::TextSetting;

namespace content {
namespace {

constexpr const char* kPrivacyPanel = "PanelPrivacy";

const Vec2 kLinkSize{kPopupInnerWidth, 84};
const Vec2 kWideButtonSize{720, kButtonSize.y};

using ConsentQuery = bool (UserCentricsController::*)() const;

/// Keeps a switch on what the consent platform has recorded. Only that platform's sheet can change
/// consent, so a tap opens it.
class ConsentSwitch final : public Component {
 public:
  // The query is a pointer to a const member function, so one class serves each kind of consent.
  ConsentSwitch(Toggle& toggle, ConsentQuery query) : _toggle(toggle), _query(query) {}

  void OnCreate() override {
    // The user service must exist by now, but its controller may be missing; then no listeners are
    // added and the switch keeps the state it was built with.
    _consent = Assets::Find<UserService>()->UserCentricsController();
    if (!_consent) return;
    _consent->OnChanged.Add(this, &ConsentSwitch::Show);
    // By now the tap has already flipped the toggle, so Show first puts it back. With consent
    // recorded as off, a tap turns the switch on, Show turns it off again and the sheet opens;
    // only a change made there moves the switch, by way of OnChanged.
    _toggle.onValueChanged.Add(this, [this](bool) {
      Show();
      _consent->OnClickPrivacyButton();
    });
    Show();
  }

 private:
  // Silent, because a raised onValueChanged would run the listener above, which would call Show
  // again and open the sheet without a tap.
  void Show() { _toggle.SetIsOnSilently((*_consent.*_query)()); }

  Toggle& _toggle;
  ConsentQuery _query;
  Ref<UserCentricsController> _consent;
};

/// Hides another object for as long as its own is shown.
class Replaces final : public Component {
 public:
  explicit Replaces(Object& other) : _other(other) {}

  void OnEnable() override { _other->SetActive(false); }
  // Runs when this screen is switched off and also when a parent is. In the second case the
  // screen's own flag is still on, and if it were kept, the screen would come back with the panel
  // and hide the overview.
  void OnDisable() override {
    // Also when the whole panel closes, which then opens on the other object again.
    Owner().SetActive(false);
    // While everything is being torn down, the other object may be gone first.
    if (_other) _other->SetActive(true);
  }

 private:
  Ref<Object> _other;
};

/// A hidden screen that takes the place of `overview` while it is shown.
UiRect& AddSubScreen(UiRect& overview, std::string name) {
  // Placed beside the overview and not inside it, since hiding the overview would otherwise hide
  // this screen as well.
  UiRect& screen = Box(*overview.Parent(), std::move(name));
  // Switched off before Replaces is added; on an active object OnEnable would run and hide the
  // overview straight away.
  screen.Owner().SetActive(false).Add<Replaces>(overview.Owner());
  return screen;
}

/// Its texts come from the game's text table under `key` and `key` + "_TEXT".
void AddConsentRow(UiRect& card, std::string name, const std::string& key, ConsentQuery query) {
  // The text starts 36 in and so ends 260 - 36 = 224 short of the right edge. With the switch's
  // own margin of 36, that leaves 188 for the switch.
  constexpr float kTextWidth = kPopupInnerWidth - 260;
  UiRect& row = Plate(card, std::move(name), Sized({kPopupInnerWidth, 160}));
  Heading(row, "Title", At(Align::TopLeft, {36, -20}, {kTextWidth, 64}), Localized(key), 46)
      .SetAlign(Align::Left);
  Paragraph(row, "Purpose", At(Align::BottomLeft, {36, 16}, {kTextWidth, 56}),
            Localized(key + "_TEXT"), kSmallText)
      .SetAlign(Align::TopLeft);
  Toggle& toggle = Switch(row, "Switch", At(Align::Right, {-36, 0}, kSwitchSize));
  row.Add<ConsentSwitch>(toggle, query);
}

/// Underlined, since it leaves the game.
Button& AddWebLink(UiRect& card, std::string name, std::string_view text) {
  const ButtonParts link =
      TextButton(card, std::move(name), Sized(kLinkSize), text, {}, kViolet.face);
  Label& label = *link.button.Owner().GetInChildren<Label>();
  UiRect& words = label.Rectangle().Place(Align::Center, {0, 0}, kLinkSize);
  words.Add<LayoutElement>();
  words.Add<TextWidthResizer>()._maxWidth = kLinkSize.x;
  // The link is 84 high, so the line starts at 84 - 14 = 70 and stops 10 above the bottom, which
  // makes it 4 thick. As a stretched child it follows whatever width the words' rectangle is
  // given.
  UiRect& line = words.AddChild("Underline").Stretch({.top = kLinkSize.y - 14, .bottom = 10});
  line.Add<Image>(kViolet.face.WithAlpha(0.5f));
  return link.button;
}

void AddPolicyLink(UiRect& card) {
  Button& link = AddWebLink(card, "Policy", Localized("PRIVACY_POLICY"));
  auto& policy = link.Owner().Add<PrivacyPolicyClickable>();
  policy.studioPolicyUrl = TextSetting("/addresses/studioPrivacyPolicy");
  policy.otherPolicyUrl = TextSetting("/addresses/otherPrivacyPolicy");
}

void AddPartnerLinks(UiRect& card) {
  Button& rewards = AddWebLink(card, "RewardsPolicy", Localized("REWARDS_PLATFORM"));
  rewards.Owner().Add<TextClickableTemplate>().SetUrl(
      TextSetting("/addresses/rewardsPrivacyPolicy"));

  Button& partners = AddWebLink(card, "Partners", Localized("AD_PARTNERS"));
  auto& link = partners.Owner().Add<GdprClickableLink>();
  link.url = TextSetting("/addresses/advertisingPartners");
  // This link's click is connected by hand; the other link components get only their addresses
  // here.
  partners.onClick.Add(&link, &GdprClickableLink::OnClick);
}

/// Returns the action that opens it on its first page.
Action AddGdprPanel(UiRect& overview) {
  UiRect& root = AddSubScreen(overview, "GDPRPanel");
  auto& panel = root.Add<GDPRPanel>();
  // Pages count from 0 in the order in which they are added: switches 0, details 1, links 2. The
  // numbers given to turnTo and SetPage depend on that order. Closing any of the pages counts as
  // Accept.
  const auto addPage = [&](const char* name, std::string_view title) -> UiRect& {
    UiRect& card = KitPopup(Box(root, name), title, kSky).card;
    CloseButton(card, {&panel, &GDPRPanel::Accept});
    return card;
  };
  const auto turnTo = [&panel](int page) {
    // The page is captured by value because the action outlives this call.
    return Action{&panel, [&panel, page] { panel.SetPage(page); }};
  };

  UiRect& toggles = addPage("PageToggles", Localized("YOUR_DATA"));
  AddConsentRow(toggles, "Analytics", "ANALYTICS", &UserCentricsController::GetConsentFirebase);
  AddConsentRow(toggles, "Advertising", "ADVERTISING", &UserCentricsController::IsConsentAdsCustom);
  PushButton(toggles, "Next", Sized(kButtonSize), {Localized("DETAILS"), {}, kSky}, turnTo(1));

  UiRect& details = addPage("PageDetails", Localized("DETAILS"));
  Paragraph(details, "Body", Sized({kPopupInnerWidth, 380}), Localized("DETAILS_TEXT"));
  PushButton(details, "Next", Sized(kButtonSize), {Localized("POLICIES"), {}, kSky}, turnTo(2));

  UiRect& links = addPage("PageLinks", Localized("POLICIES"));
  AddPolicyLink(links);
  AddPartnerLinks(links);
  PushButton(links, "Accept", Sized(kButtonSize), {Localized("DONE")},
             {&panel, &GDPRPanel::Accept});

  // Activating the panel hides the overview through Replaces. The page is then set to 0, since an
  // earlier visit may have ended on a later one.
  return {&panel, [&panel] {
            panel.Owner().SetActive(true);
            panel.SetPage(0);
          }};
}

/// Returns the action that opens it.
Action AddCcpaPanel(UiRect& overview) {
  UiRect& root = AddSubScreen(overview, "CPPAPanel");
  auto& panel = root.Add<CPPAPanel>();
  UiRect& card = KitPopup(root, Localized("YOUR_RIGHTS"), kSky).card;
  Paragraph(card, "Body", Sized({kPopupInnerWidth, 220}), Localized("RIGHTS_TEXT"));
  // Asks the same question as the Advertising row of the other sub-screen, so the two switches
  // agree.
  AddConsentRow(card, "Data sharing", "DATA_SHARING", &UserCentricsController::IsConsentAdsCustom);
  PushButton(card, "Accept", Sized(kButtonSize), {Localized("DONE")}, {&panel, &CPPAPanel::Accept});
  // There is a single page, so opening it needs no reset.
  return {&panel, [&panel] { panel.Owner().SetActive(true); }};
}

/// The button that reopens the consent sheet, and the link to the region's explanation.
template <class ButtonOfRegion>
void AddRegionBlock(UiRect& card, std::string name, std::string_view choice, std::string_view link,
                    Action explain) {
  constexpr float kSpacing = 12;
  UiRect& block =
      Column(card, std::move(name),
             Sized({kPopupInnerWidth, kButtonSize.y + kSpacing + kLinkSize.y}), kSpacing);
  Button& button =
      PushButton(block, "Consent", Sized(kWideButtonSize), {choice, {}, kViolet}).button;
  auto& region = button.Owner().Add<ButtonOfRegion>();
  // The whole block, not just the button, so that the link shares whatever the region component
  // does to it.
  region.panel = block.Owner();
  region._userService = Assets::Find<UserService>();
  TextButton(block, "Explain", Sized(kLinkSize), link, std::move(explain), kViolet.face);
}

}  // namespace

void AddPrivacyPanel(Kit& kit) {
  UiRect& root = UiRect::Of(kit.AddBarePanel(kPrivacyPanel, kPopupPanel).Owner());
  UiRect& overview = Box(root, "Overview");
  UiRect& card = KitPopup(overview, Localized("PRIVACY")).card;
  CloseButton(card, [] { UiEvents().ClosePanel(kPrivacyPanel); });
  Icon(card, "Picture", Sized({220, 220}), "icons/lock");

  // The last argument builds the hidden sub-screen before the block itself is made. It needs the
  // overview to be in the root already, as the sub-screen goes to the overview's parent.
  AddRegionBlock<GDPRButton>(card, "Gdpr", Localized("CONSENT_CHOICES"), Localized("HOW_DATA_USED"),
                             AddGdprPanel(overview));
  AddRegionBlock<CPPAButton>(card, "Ccpa", Localized("PRIVACY_CHOICES"),
                             Localized("PRIVACY_RIGHTS"), AddCcpaPanel(overview));
  AddPolicyLink(card);

  auto& contact = Paragraph(card, "Contact", Sized({kPopupInnerWidth, 90}), "", kSmallText)
                      .Owner()
                      .Add<TextMail>();
  // Both variants are prepared in advance, the same sentence with a different support address in
  // each.
  contact.tStudio = Localized("QUESTIONS", TextSetting("/addresses/studioSupportMail"));
  contact.tOther = Localized("QUESTIONS", TextSetting("/addresses/otherSupportMail"));
}

void AddPrivacyButton(UiRect& card) {
  // The panel is requested by name when tapped, so the button needs no reference to it.
  PushButton(
      card, "Privacy", Sized({kPopupInnerWidth, 120}),
      {Localized("PRIVACY"), "glyphs/shield", kPale}, [] {
        UI::Instance()->CloseNewSettingBox();  // or its card would show behind the smaller pages
        UiEvents().OpenPanel(kPrivacyPanel);
      });
}

}  // namespace content
