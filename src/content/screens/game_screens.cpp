/*
 * Builds the game's whole canvas: the UI controller, the tables, the flying icon's template and
 * then every screen and box. BuildGameScreens makes the controller first because the builders
 * after it store their parts in it, and passes them one Wiring with the world, the controller and
 * the result. The screens share a safe area, where one added later is drawn over those before it,
 * so the order of the calls is also the order of the layers.
 */
#include "content/screens/game_screens.h"

#include "base/ordered_map.h"
#include "content/screens/first_picture.h"
#include "content/screens/pieces.h"
#include "engine/scene/assets.h"
#include "engine/scene/engine.h"
#include "game/core/mc.h"
#include "game/meta/gift_shop_config.h"
#include "game/meta/seven_day.h"
#include "game/view/color_manager.h"
#include "game/view/pic_move_by_cruve.h"
#include "game/view/sound_manager.h"
#include "shared/screen/safe_area_adjust.h"

using namespace hx;
using namespace content::style;
using namespace content::screens;

namespace content {
namespace {

// After the ball and its skins, and before the tower, which may start a round at once.
constexpr int kControllerOrder = -30;
constexpr int kDailyCheckOrder = -20;

/// A table's text, read once a run: the tables do not change while the game runs, and a level
/// load should not wait for the disk.
std::string TableText(std::string_view path) {
  // A type known only inside this function gives the cache a place in the engine that no other
  // code can ask for by mistake.
  struct Texts {
    OrderedMap<std::string> byPath;
  };
  OrderedMap<std::string>& texts = Engine::Use<Texts>().byPath;
  if (const std::string* known = texts.Find(path)) return *known;
  // A file that cannot be read gives an empty text. That is stored too, so it is not tried again
  // during the run.
  std::string text = Assets::ReadFile(path).value_or("");
  texts.Set(path, text);
  return text;
}

void AddTables(Object& canvas) {
  canvas.Add<Activity7dayConfig>().text = TableText("tables/seven_day.csv");
  GiftShopConfig& gifts = canvas.Add<GiftShopConfig>();
  gifts.text = TableText("tables/gifts.csv");
  gifts._T1_Item = GiftCell();
}

void BuildFlyingIcon(Object& root) {
  // The icon passes over the screens in flight and must not catch taps meant for them.
  Put(UiRect::Of(root), Sized({150, 150})).Add<Image>().SetRaycastTarget(false);
  PicMoveByCruve& flight = root.Add<PicMoveByCruve>();
  flight.m_picMoveCurve = Curve::EaseInOut();
  flight.revive = Sprite::Load("icons/shield");
  flight.sprite = Sprite::Load("icons/heart");
  flight.ticket = Sprite::Load("icons/ticket");
}

UI& AddController(Object& canvas, const GameWorld& world) {
  UI& ui = canvas.Add<UI>();
  ui.SetOrder(kControllerOrder);
  ui._scaler = canvas.Add<Canvas>().SetReferenceSize(kCanvasSize);
  ui._colorManager = world.colors;
  ui._soundManager = world.sounds;
  // Starts at -1, so a skin's icon stands at its number plus one: with three skins the list has
  // four icons, and skin 0 is at index 1.
  for (int skin = -1; skin < SkinCount(); ++skin) ui.icons.push_back(Sprite::Load(SkinArt(skin)));
  // The blank sprite holds index 0, which puts the glow at 1 and the rays at 2.
  ui.UIIMGS = {Sprite(), Sprite::Load("shapes/glow"), Sprite::Load("shapes/rays")};
  return ui;
}

}  // namespace

GameScreens BuildGameScreens(const GameWorld& world) {
  Object& canvas = Object::Create("Canvas");
  canvas.Add<FirstPicture>();
  UI& ui = AddController(canvas, world);
  canvas.Add<M_7dayShowCheck>().SetOrder(kDailyCheckOrder);
  AddTables(canvas);
  world.ball.m_PicMoveTemplate = Template("FlyingIcon", BuildFlyingIcon);

  // Made before the wiring, which carries it to the builders; they fill in parts such as the
  // settings card as they run.
  GameScreens result{.ui = ui};
  const Wiring wiring{world, ui, canvas.Add<TarsenSDKAddition::IAPSwitcher>(), result};
  UiRect& safeArea = Box(UiRect::Of(canvas), "SafeArea");
  safeArea.Add<SafeAreaAdjust>();

  AddStartScreen(safeArea, wiring);
  AddRoundScreen(safeArea, wiring);
  // Lies over the start and round screens but under the boxes added below, so those can still be
  // tapped while it is on.
  ui.clickProtection = Veil(safeArea, kClear).Owner().SetName("ClickProtection").SetActive(false);
  AddHellBox(safeArea, wiring);
  UiRect& boxes = Box(safeArea, "SecondBoxes");
  // The shop and the gift box share this parent, so the controller can switch both through one
  // object.
  ui.secondFuncBox = boxes.Owner();
  AddShop(boxes, wiring);
  AddGiftBox(boxes, wiring);
  // Added after the shop and the gift box, so that the top bar stays visible above them.
  AddTopBar(safeArea, wiring);
  AddLevelCompletePanel(safeArea, wiring);
  AddLockedSkinPopup(safeArea, wiring);
  AddPowerUpBoxes(safeArea, wiring);
  AddSettingsBox(safeArea, wiring);
  // Comes last, so that a message covers any other box that is open.
  AddMessageBox(safeArea, wiring);
  result.safeArea = safeArea;
  return result;
}

}  // namespace content
