/*
 * Builds the bar with the coin balance and the logos at the top of the meta panels, and hands its
 * parts to the panel's controller. AddTopBar puts a strip in the safe area and lays the coins and
 * both logos out in a box of a fixed 900 by 110. FitToSettings then follows the height in the
 * settings while the strip is shown, resizing the strip but only scaling the contents.
 */
#include "content/kit/widgets.h"
#include "content/meta/panels.h"
#include "content/screens/pieces.h"
#include "content/studio/studio_assets.h"
#include "engine/ui/canvas.h"
#include "meta/widgets/ui_panel_top_ui_controller.h"

using namespace hx;
using namespace BriskoSDK;
using namespace content::style;

namespace content::meta {
namespace {

using Bar = UIPanelTopUIController;

/// What the contents are drawn for, and the height of a bar whose settings give none.
constexpr float kHeight = 110;

// Called twice, for a left and a centred logo, so that the controller holds each as a container of
// its own.
UiRect& AddLogo(UiRect& contents, std::string name, Align place) {
  UiRect& logo = Box(contents, std::move(name), At(place, {0, 0}, {300, kHeight}));
  Heading(logo, "Name", Inset(), "Brisko", kHeadingText, kWhite);
  return logo;
}

// The balance and the gain are tied to the controller's two number keys; the texts given here are
// only their first ones.
UiRect& AddCoins(UiRect& contents, Bar& bar) {
  UiRect& coins = Box(contents, "Coins");
  UiRect& pill = Pill(coins, "Balance", Sized({340, 72}), kViolet.lip);
  Icon(pill, "Icon", At(Align::Left, {-24, 0}, {92, 92}), kPlatformCoin);
  ShowBalance(Heading(pill, "Amount", Inset({.left = 76, .right = 24}), "0", 48, kWhite),
              Bar::NUMBER_KEY_COIN);
  Label& gain = Banner(coins, "Gain", At(Align::Center, {320, 2}, {260, 72}), "", 48, kViolet.lip);
  bar._newCoinAmountLabel =
      ShowGain(gain.SetColor(kSun.face).SetAlign(Align::Left), Bar::NUMBER_KEY_NEW_COIN);
  return coins;
}

// The settings give the height in pixels, and everything else on the screen makes that much room.
void FitToSettings(UiRect& strip, UiRect& contents, MetaService& service) {
  const Ref<Canvas> canvas = strip.Owner().GetInParents<Canvas>();
  screens::WhileShown(strip, [&strip, &contents, &service, canvas] {
    const float pixels = service.Settings().topUIHeight;
    // Pixels become canvas units: 220 pixels at a scale factor of 2 give 110. Zero or less in the
    // settings falls back to kHeight.
    const float height = pixels > 0 ? pixels / canvas->ScaleFactor() : kHeight;
    if (Approximately(height, strip.Height())) return;
    Put(strip, Strip(Align::Top, 0, height));
    // Scaled rather than laid out again: a height of 55 gives 0.5, while 132 would give 1.2 and is
    // held at 1.15.
    contents.Owner().SetLocalScale(Vec3(std::min(height / kHeight, 1.15f)));
  });
}

}  // namespace

void AddTopBar(Kit& kit, MetaService& service) {
  auto& bar = kit.AddPanel<Bar, Bar::UIPanelTopUIData>(MetaPanels::kTopBar, kFloatingPanel);
  bar._metaService = service;
  bar._numberManager = NumberRegistry();

  UiRect& safeArea = UiRect::Of(KitSafeArea(UiRect::Of(bar.Owner())).Owner());
  UiRect& strip = Box(safeArea, "Bar", Strip(Align::Top, 0, kHeight));
  // Up behind any cut-out.
  Raise(Box(strip, "Background", Inset({-200, -200, -400, 0})), kViolet, kLip);
  strip.Add<Button>().onClick.Add(&bar, &Bar::OnTopUIClicked);
  FollowGameShade(strip, false);

  UiRect& contents = Box(strip, "Contents", At(Align::Center, {0, kLip / 2}, {900, kHeight}));
  bar._coinContainer = AddCoins(contents, bar).Owner();
  bar._logoContainer = AddLogo(contents, "Logo", Align::Left).Owner();
  bar._logoCenterContainer = AddLogo(contents, "CenterLogo", Align::Center).Owner();
  FitToSettings(strip, contents, service);
}

}  // namespace content::meta
