/*
 * Builds the shop's scrolling list of skins and the popup about a locked skin. For the list, a
 * container and a cell template go to SkinSetting, and each cell built from the template hands its
 * parts to a CSCell. The popup is built whole, with a picture for each skin, and its parts are
 * stored in the UI object. AddSkinList needs the UI's shop controller to be set already, as
 * AddShop does before calling it.
 */
#include "base/numbers.h"
#include "content/screens/pieces.h"
#include "game/core/config.h"
#include "game/meta/shop.h"
#include "game/meta/skin_cell.h"
#include "game/meta/skin_setting.h"

using namespace hx;
using namespace content::style;

namespace content::screens {
namespace {

/// With the gap below it: the list scrolls by whole cells.
constexpr float kCellHeight = 180;

// Table rows count from 1 and the result from 0, so row 1 ends up at index 0. Its order must stay
// that of the table.
std::vector<Template> IconsByRow() {
  std::vector<Template> icons;
  const CSV& skins = Config::Instance().skindata();
  for (int row = 1; row <= skins.length; ++row) {
    // The art's name is worked out now and kept in the template, while the sprite is loaded only
    // when the template is built.
    icons.emplace_back("Picture", [art = SkinArt(skins.getInt(row, "skinid"))](Object& root) {
      UiRect::Of(root).Stretch().Add<Image>(Sprite::Load(art));
    });
  }
  return icons;
}

// The cell's bar object is the track around the fill, so switching it off hides the count along
// with the fill.
void AddProgress(UiRect& lines, CSCell& cell) {
  cell.process = ProgressBar(lines, "Progress", Sized({560, 44}), kSun.face, kSnow.lip);
  UiRect& track = *cell.process->Rectangle().Parent();
  cell.pbar = track.Owner();
  Label& count = Heading(track, "Count", Inset(), "", 30);
  WhileShown(track, [&] { count.SetText(ToText(cell.now) + "/" + ToText(cell.need)); });
}

void BuildCell(Object& root, const std::vector<Template>& icons) {
  // The width of 0 is only a start: the list's layout controls the width and stretches the cell
  // across. The height is fixed here.
  UiRect& rect = Put(UiRect::Of(root), Sized({0, kCellHeight}));
  CSCell& cell = root.Add<CSCell>();
  cell.iconList = icons;
  UiRect& plate = Plate(rect, "Plate", Inset(Padding::Sides(0, 8)));
  cell.bgimg = plate.Owner();

  // Lies under the icon and the texts because it is added before them. The inner plate is 7 units
  // smaller on each side, which leaves a green rim.
  UiRect& worn = Plate(plate, "Worn", Inset(), kGreen.face);
  Plate(worn, "Inside", Inset(Padding::All(7)), Color::Hex(0xE2FAEB), kWellRadius - 7);
  Icon(worn, "Tick", At(Align::Right, {-32, 0}, {96, 96}), "icons/tick");
  cell.choose = worn.Owner();

  cell.icon = Icon(plate, "Icon", At(Align::Left, {22, 0}, {132, 132}), "");
  UiRect& lines = Column(plate, "Lines", At(Align::Left, {184, 0}, {560, 150}), 6);
  // The name stops short of the price that a gift-shop skin shows on the same line.
  UiRect& nameRow = Box(lines, "NameRow", Sized({560, 68}));
  cell.iname =
      Heading(nameRow, "Name", At(Align::Left, {0, 0}, {350, 68}), "", 50).SetAlign(Align::Left);
  AddProgress(lines, cell);
  cell.desc = Heading(plate, "Condition", At(Align::Left, {544, 22}, {200, 48}), "", 32, kSoftInk)
                  .SetAlign(Align::Right);
  cell.descbak = Paragraph(HiddenLayer(plate, "ForPopup"), "Condition", Inset(), "");
  Image& lock = Icon(plate, "Lock", At(Align::Right, {-38, 0}, {84, 84}), "icons/lock");
  // Has to come after AddProgress, which sets the bar that this list takes.
  cell.notGetList = {lock.Owner(), cell.pbar};

  auto& forwarder = root.Add<SkinChooseOnClick>();
  Tappable(rect, {&cell, [&] { forwarder.OnClickSkin(root); }});
}

}  // namespace

void AddSkinList(UiRect& shopCard, const Wiring& wiring) {
  UiRect& view = Box(shopCard, "backgroundSkin", Inset({36, 36, kGap, kGap + kLip}));
  view.Add<Image>(kClear);
  view.Add<RectMask>();
  // The list sets its own height, and places itself by its foot.
  UiRect& layout = Box(view, "layout", Strip(Align::Top, 0, 0)).SetPivot({0.5f, 0});
  layout.Add<VerticalLayout>(
      LineSettings{.align = Align::Top, .controlWidth = true, .expandWidth = true});
  view.Add<ScrollView>().content = layout;

  SkinSetting& list = view.Add<SkinSetting>();
  list.itemContainer = layout.Owner();
  // The icon templates are made once, when this template is created, and handed to each cell it
  // builds.
  list.itemCellTemplate = {"Skin",
                           [icons = IconsByRow()](Object& root) { BuildCell(root, icons); }};
  wiring.ui.shopShowControll->skin_setting = list;
  wiring.ui.skinBox = view.Owner();
}

void AddLockedSkinPopup(UiRect& parent, const Wiring& wiring) {
  UI& ui = wiring.ui;
  UiRect& root = HiddenLayer(parent, "LockedSkin");
  ui.SKINSHOWLIST = {root.Owner()};
  UiRect& card = Popup(root, Localized("LOCKED")).card;
  CloseButton(card, {&ui, &UI::closeSkinShow});

  Image& stage = Showpiece(card, "Preview", Sized({360, 360}), "");
  // The stage has no picture of its own, so its image is switched off and only its children are
  // drawn.
  stage.SetEnabled(false);
  // Skins count from 0 here, and they are pushed in order, so the index in the list is the skin's
  // number. The pictures share one place, and the lock is added after them to lie on top.
  for (int skin = 0; skin < SkinCount(); ++skin) {
    ui.SKINSLIST.push_back(Icon(stage.Rectangle(), ToText(skin), Inset(), SkinArt(skin)).Owner());
  }
  Icon(stage.Rectangle(), "Lock", At(Align::BottomRight, {20, -10}, {110, 110}), "icons/lock");

  ui.SKINSSHOWTEXT = Paragraph(card, "Text", Sized({kPopupInnerWidth, 120}), "");
  ui.SKINSSHOWTBARIMG = ProgressBar(card, "Progress", Sized({640, 68}), kSun.face);
  UiRect& track = *ui.SKINSSHOWTBARIMG->Rectangle().Parent();
  ui.SKINSSHOWTBAR = track.Owner();
  ui.SKINSSHOWTRATEEXT = Heading(track, "Count", Inset(), "", 42);
}

}  // namespace content::screens
