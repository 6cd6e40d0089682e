/*
 * Builds the screen shown before a round: the shade, the tap area that starts the game, the logo,
 * the menu, the power-ups button, the offers and the daily rewards panel. Parts are added from
 * back to front, so the full-screen tap area comes before the buttons that must take their own
 * taps. Texts that depend on progress are set when shown, and a canvas group fades the whole
 * screen once a start is under way.
 */
#include "base/numbers.h"
#include "content/screens/pieces.h"
#include "engine/anim/animation.h"
#include "game/core/player_data.h"
#include "game/meta/revive_offer.h"
#include "game/meta/start_game_with_animation.h"
#include "game/view/color_manager.h"
#include "game/view/main_camera.h"

using namespace hx;
using namespace content::style;

namespace content::screens {
namespace {

/// Calms the tower behind the prompt and the menu, down past the room for the banner.
void AddShade(UiRect& screen) {
  // The strip starts 300 below the bottom edge and is 1020 high, so it reaches 720 above that
  // edge. The negative margin widens it by a canvas width on both sides, which covers screens
  // wider than the canvas.
  UiRect& shade = Box(screen, "Shade", Strip(Align::Bottom, -300, 1020, -kCanvasSize.x));
  shade.Add<Image>(Sprite::Load("shapes/fade"), kSmoke.WithAlpha(1)).SetRaycastTarget(false);
  shade.Owner().SetLocalEuler({0, 0, 180});
}

void AddLogo(UiRect& screen) {
  UiRect& logo = Box(screen, "Logo", At(Align::Top, {0, -kTopBarHeight - 20}, {640, 280}));
  logo.Add<Idle>(IdleMotion{.sway = {0, 6}, .period = 3});
  Icon(logo, "Emblem", At(Align::Left, {0, 0}, {230, 230}), "logo/emblem");
  Banner(logo, "Helix", At(Align::Right, {0, 58}, {410, 160}), "HELIX", 132);
  Banner(logo, "Tower", At(Align::Right, {0, -62}, {410, 130}), "TOWER", 106).SetColor(kSun.face);
}

void AddStartTap(UiRect& screen, const GameWorld& world) {
  UiRect& area = Box(screen, "mainstart");
  area.Add<Image>(kClear);
  // This component runs the start, so it needs the colours, the camera and the camera's clips
  // before the first tap can reach it.
  auto& start = area.Add<startGameWithAnimation>();
  start._colorManager = world.colors;
  start._cameraScript = world.camera;
  start.anim = world.cameraClips;
  area.Add<Button>().onClick.Add(&start, [&start] { start.StartAnimation(0); });
  // The group sits on the screen and not on the tap area, so the logo and the menu fade too.
  WhileShown(screen, [&start, &group = screen.Add<CanvasGroup>()] {
    constexpr float kFadeSeconds = 0.2f;
    // Alpha falls by 5 a second: a frame of 0.05 seconds takes off 0.25, and four such frames
    // empty the screen. While no start is running it is put straight back to 1, so the screen
    // returns in full.
    group.alpha =
        start.IsStarting() ? MoveTowards(group.alpha, 0, Time::Delta() / kFadeSeconds) : 1;
  });

  UiRect& plate = Pill(area, "LevelPlate", At(Align::Bottom, {0, 450}, {340, 76}));
  Label& level = Heading(plate, "Level", Inset(Padding::Sides(24, 0)), "", 44, kWhite);
  WhenShown(plate, [&level] {
    // The stored level counts from 0, so 0 is shown as level 1. The saturating sum keeps the
    // largest value from overflowing.
    level.SetText(Localized("GETBYLEVELS", ToText(SaturatingAdd(PlayerData::currentLevel, 1))));
  });
  Translate(Banner(area, "Prompt", At(Align::Bottom, {0, 310}, {860, 120}), "", 88), "TAP_TO_PLAY")
      .Owner()
      .Add<Idle>(IdleMotion{.pulse = 0.04f});
}

UiRect& AddMenu(UiRect& screen, const Wiring& wiring) {
  UI& ui = wiring.ui;
  UiRect& menu = Row(screen, "Menu", Strip(Align::Bottom, 36, 204), 6);
  ui.MM = menu.Owner();
  // Opening a box hides the menu, and closing it brings only the screen back.
  WhenShown(screen, [&menu] { menu.Owner().SetActive(true); });
  return menu;
}

Button& AddEntry(UiRect& menu, std::string name, std::string key, std::string_view icon,
                 Action onClick) {
  // Five entries of 198 with four gaps of 6 take 1014 units of the row, so a sixth would need
  // narrower buttons.
  Button& button = MenuButton(menu, std::move(name), Sized({198, 204}), icon, std::move(onClick));
  Translate(MenuCaption(button), std::move(key));
  return button;
}

}  // namespace

void AddStartScreen(UiRect& parent, const Wiring& wiring) {
  UI& ui = wiring.ui;
  UiRect& screen = Box(parent, "StartScreen");
  ui.mainScence = screen.Owner();
  screen.Add<M_ChanceToGetReviveShowCheck>();
  AddShade(screen);
  AddStartTap(screen, wiring.world);
  AddLogo(screen);

  UiRect& menu = AddMenu(screen, wiring);
  wiring.purchases._iapObjects.push_back(
      AddEntry(menu, "ShopButton", "SHOP", "icons/shop", {&ui, [&ui] { ui.OpenResourceBox(0); }})
          .Owner());
  AddEntry(menu, "SkinsButton", "SKINS", "skins/beach", {&ui, &UI::OpenSkinBox});
  AddEntry(menu, "GiftsButton", "GIFTS", "icons/gift", {&ui, [&ui] { OpenGifts(ui); }});
  AddEntry(menu, "HellButton", "HELL", "icons/flame", {&ui, &UI::showHellModeBox})
      .onClick.Add(&ui, &UI::PlayClickSound);
  // Gets no action yet, because its panel is added last, in front of the menu; the click is wired
  // at the end of this function.
  Button& daily = AddEntry(menu, "DailyButton", "DAILY", "icons/calendar", {});

  Button& powerUps = MenuButton(screen, "PowerUpsButton",
                                At(Align::TopLeft, {16, -kTopBarHeight - 20}, {180, 164}),
                                "icons/flash", {&ui, &UI::showSkillInfoBox});
  powerUps.onClick.Add(&ui, &UI::PlayClickSound);
  Translate(MenuCaption(powerUps).SetFontSize(30), "POWER_UPS");

  AddOffers(screen, wiring);
  daily.onClick.Add(Shows(ui, AddSevenDayPanel(screen, wiring)));
}

}  // namespace content::screens
