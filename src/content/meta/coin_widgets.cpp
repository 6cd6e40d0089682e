// The two floating coin cards.

#include "content/kit/widgets.h"
#include "content/meta/panels.h"
#include "content/screens/pieces.h"
#include "content/studio/studio_assets.h"
#include "engine/ui/canvas.h"
#include "meta/widgets/cashout_widget.h"
#include "meta/widgets/coin_booster_widget.h"
#include "meta/widgets/panel_widget_controller.h"
#include "meta/widgets/ui_panel_widget_controller.h"

using namespace hx;
using namespace BriskoSDK;
using namespace content::style;

namespace content::meta {
namespace {

using Widget = PanelWidgetController;

/// The cards are drawn smaller than they are measured, so that they fit beside the tower.
constexpr float kScale = 0.72f;
// Measured before kScale: 184 comes out about 132 wide on the canvas.
constexpr float kWidth = 184;
// Tied to the collapsed height, so that a closed widget has room for just one row.
constexpr float kRowHeight = Widget::kCollapsedHeight;
constexpr float kRadius = 40;

/// Hanging from the parent's upper edge, so that it grows downwards.
Spot Hanging(float height, float width = kWidth) {
  return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {width, height}};
}

/// Covers the safe area in the cards' own units.
UiRect& AddTrack(UiRect& safeArea) {
  // The anchors reach 0.5 / 0.72 = 0.694 to either side of the centre, from about -0.194 to 1.194.
  // The track is thus 1.389 times as large as the safe area, and the scale of 0.72 brings it back
  // to the same size.
  const Vec2 reach(0.5f / kScale);
  UiRect& track = Box(safeArea, "Track", {.anchorMin = 0.5f - reach, .anchorMax = 0.5f + reach});
  track.Owner().SetLocalScale(Vec3(kScale));

  // The shop and the gifts take the whole width, and the card would lie on their buttons.
  FollowGameShade(track, true);
  return track;
}

/// The label comes up from behind the card's upper edge.
Label& AddGainLabel(UiRect& card, const std::string& numberId, float hiddenY) {
  // Serves as both the window's height and its offset, so that the window's lower edge lies on the
  // card's upper edge.
  constexpr float kWindowHeight = 90;
  constexpr float kLabelHeight = 62;
  UiRect& window =
      Box(card, "Gain", At(Align::Top, {0, kWindowHeight}, {kWidth + 40, kWindowHeight}));
  // Cuts off what lies below the window; without it the waiting label would show over the card.
  window.Add<RectMask>();
  // Cancels hiddenY, so that a label moved to that position ends up at -kLabelHeight, just under
  // the window. With a hiddenY of -100 the origin is at 38, and 38 - 100 = -62.
  UiRect& origin = Box(window, "Origin",
                       At(Align::Bottom, {0, -kLabelHeight - hiddenY}, {kWidth, kLabelHeight}));
  Label& label = Banner(origin, "Amount", Sized({kWidth - 24, kLabelHeight}), "", 48);
  return ShowGain(label.SetColor(kSun.face), numberId);
}

/// The parts that both cards have. Returns the card.
template <class Controller>
UiRect& AddCard(Controller& widget, MetaService& service, float height) {
  widget._metaService = service;
  widget._numberManager = NumberRegistry();
  widget._parentSafeArea = KitSafeArea(UiRect::Of(widget.Owner()), true);
  UiRect& card =
      Box(AddTrack(UiRect::Of(widget._parentSafeArea->Owner())), "Card", Sized({kWidth, height}));
  widget._widgetObject = card.Owner();
  widget._newCoinAmountLabel =
      AddGainLabel(card, Controller::kTraits.addedNumber, Controller::kTraits.HIDDEN_Y_POSITION);

  // Its outer corners lie beyond the edge of the screen, which makes a tab of it.
  widget._imageBackground = Box(card, "Background", Hanging(height));
  // Reaches 2 * 40 = 80 past the card's left edge, enough to carry the rounded corners out of
  // sight, even those of the rim with their radius of 46.
  UiRect& tab = Box(*widget._imageBackground, "Tab", Inset({.left = -2 * kRadius}));
  Plate(tab, "Rim", Inset(Padding::All(-6)), kViolet.face, kRadius + 6);
  Raise(tab, kSnow, kRadius);
  return card;
}

/// A picture over a line of text. Returns the text.
Label& AddFace(UiRect& row, std::string_view art, std::string_view text) {
  // The picture ends 2 + 116 = 118 below the row's top; the plate starts at 122 and ends at 176,
  // which the row's height has to leave room for.
  Icon(row, "Icon", At(Align::Top, {0, -2}, {116, 116}), art);
  UiRect& plate = Pill(row, "Plate", At(Align::Top, {0, -122}, {kWidth - 18, 54}), kViolet.lip);
  return Heading(plate, "Text", Inset(Padding::Sides(9, 0)), text, 40, kWhite);
}

// The offset counts from the parent's top right corner. Rows pass a negative x to keep the badge
// inside their mask, while the widget's own badge hangs on the background, outside that mask, and
// can stand out by 26.
NotificationIcon& AddBadge(UiRect& parent, Vec2 offset) {
  UiRect& rim = Pill(parent, "Badge", At(Align::TopRight, offset, {58, 58}), kPaper);
  auto& badge = rim.Add<NotificationIcon>();
  badge._text = Heading(Pill(rim, "Disc", Inset(Padding::All(4)), kCoral.face), "Count", Inset(),
                        "", 38, kWhite);
  return badge;
}

template <class Item>
Item& AddRow(Widget& widget, std::string name, std::string_view art, std::string_view text) {
  UiRect& row = Box(widget._itemsLayout->Rectangle(), std::move(name), Sized({kWidth, kRowHeight}));
  auto& item = row.Add<Item>();
  item._textContent = AddFace(row, art, text);
  item._notificationIcon = AddBadge(row, {-6, -4});
  // Follows the order of the layout's children, so an index means the same row in both.
  widget._items.push_back(item);
  return item;
}

template <class Item>
void AddTimerRow(Widget& widget, std::string name, std::string_view word, std::string_view wordArt,
                 std::string_view timerArt) {
  Item& item = AddRow<Item>(widget, std::move(name), wordArt, word);
  item._metaService = widget._metaService;
  // The word `template` is needed because the type of `item` depends on the template parameter.
  // "Icon" is the name that AddFace gives its picture.
  item._textImage = item.Owner().FindChild("Icon")->template Get<Image>();
  item._spriteText = Sprite::Load(wordArt);
  item._spriteTimer = Sprite::Load(timerArt);
}

void AddRows(Widget& widget, UiRect& card) {
  // As high as one row less the rim. The rows run downwards from its top, so the balance, added
  // first, is the one in view until the mask grows.
  UiRect& mask = Box(card, "Mask", Hanging(kRowHeight - Widget::kRimHeight));
  mask.Add<RectMask>();
  widget._maskContainer = mask.Owner();
  // Room for the three rows added below; the factor has to follow when a row is added or removed.
  widget._itemsLayout = Box(mask, "Rows", Hanging(3 * kRowHeight))
                            .Add<VerticalLayout>(LineSettings{.align = Align::Top});

  ShowBalance(*AddRow<CoinBalanceWidget>(widget, "BalanceRow", kPlatformCoin, "0")._textContent,
              Widget::kTraits.balanceNumber);
  AddTimerRow<CoinBoosterWidget>(widget, "BoosterRow", "BOOST", "icons/rocket", "icons/clock");
  AddTimerRow<CashoutWidget>(widget, "CashoutRow", "CASHOUT", "icons/cash", "icons/wallet");
}

void AddExpandControl(Widget& widget, UiRect& card) {
  UiRect& area = Box(card, "Expand", At(Align::Top, {0, 0}, {kWidth, Widget::kExtensionHeight}));
  // Mirrored top to bottom, so that the upward chevron points down.
  area.Owner().SetLocalScale({1, -1, 1});
  // The clear image gives the button a surface to be hit on, and the negative padding extends it
  // by 16 above and below.
  area.Add<Image>(kClear).raycastPadding = {.top = -16, .bottom = -16};
  area.Add<Button>().onClick.Add(&widget, &Widget::ToggleExtendsContainer);
  Icon(area, "Arrow", Sized({54, 54}), "glyphs/chevron_up", kViolet.face);
  widget._extensionArea = area;
}

}  // namespace

void AddMultiRowWidget(Kit& kit, MetaService& service) {
  auto& widget =
      kit.AddPanel<Widget, Widget::PanelWidgetData>(MetaPanels::kMultiRowWidget, kFloatingPanel);
  widget._uiEvent = UiEvents();
  // Outside the card, which is hidden at first.
  widget._widgetFocusManager = widget.Owner().Add<WidgetFocusManager>();

  // AddCard has to come first: it sets the service that the timer rows copy from the widget, and
  // the background that the badge hangs on.
  UiRect& card = AddCard(widget, service, kRowHeight + Widget::kExtensionHeight);
  AddRows(widget, card);
  AddExpandControl(widget, card);
  widget._notificationIcon = AddBadge(*widget._imageBackground, {26, 4});

  widget._debugStateText = Paragraph(UiRect::Of(widget.Owner()), "FocusDebug", Sized({640, 1200}),
                                     "", kSmallText, kWhite)
                               .SetAlign(Align::TopLeft)
                               .SetOutline(3, kInk);
}

void AddSingleWidget(Kit& kit, MetaService& service) {
  auto& widget = kit.AddPanel<UIPanelWidgetController, UIPanelWidgetController::UIPanelWidgetData>(
      MetaPanels::kSingleWidget, kFloatingPanel);
  // A single fixed row needs no mask, list or expand control, so the face goes straight on the
  // card.
  UiRect& card = AddCard(widget, service, kRowHeight + 4);
  ShowBalance(AddFace(card, kPlatformCoin, "0"), UIPanelWidgetController::kTraits.balanceNumber);
}

}  // namespace content::meta
