/*
 * Builds the gift shop page and the panel of supplies that opens over it, and wires both to the
 * game's components. AddGiftBox makes the two layers while the scene is built, but leaves the
 * page's contents to its first showing; the list component sits on the page's layer from the
 * start, so that the UI can hold it before then. The filter tabs pass a type to the list and read
 * its shopType back to mark the chosen one. The supply buttons at the foot of the page call the
 * panel with a kind, which is an index into kSupplies.
 */
#include "content/screens/pieces.h"
#include "game/core/player_data.h"
#include "game/meta/gift_list.h"
#include "game/meta/resource_panel.h"

using namespace hx;
using namespace content::style;

namespace content::screens {
namespace {

constexpr Tone kCandy{Color::Hex(0xFF74AC), Color::Hex(0xD63384)};
// Used for both the height of the supplies strip, which is 20 less (130), and the bottom inset of
// the gift list, so that the two move together when it changes.
constexpr float kSuppliesHeight = 150;
/// By `initBuyCellItem::BuyType`.
constexpr std::pair<const char*, const char*> kSupplies[] = {
    {"FreeStamina", "icons/heart"}, {"FreeCoins", "icons/coin"}, {"FreeRevives", "icons/shield"}};

void AddFilters(UiRect& tabs, addGiftItem& list, ScrollView& view, UI& ui) {
  struct Filter {
    const char* name;
    const char* key;
    int type;
  };
  // Four tabs of 238 and the row's three gaps of 16 add up to 1000, the page's width, so a fifth
  // tab needs narrower ones.
  for (const Filter& filter :
       {Filter{"AllTab", "ALL", addGiftItem::kAllGifts}, Filter{"StaminaTab", "STAMINA", 1},
        Filter{"RevivesTab", "REVIVES", 2}, Filter{"SkinGiftsTab", "SKINS", 6}}) {
    // Copied out of the loop variable, which is gone by the time a tap runs the callback.
    const int type = filter.type;
    const TabParts tab = Tab(tabs, filter.name, filter.key, 238, {&list, [&, type] {
                                                                    list.Add(type);
                                                                    view.SetOffset(0);
                                                                    ui.PlayClickSound();
                                                                  }});
    // Reads the list's type in every frame instead of remembering the last tap, so a type set from
    // elsewhere, with no tab tapped, moves the mark too. Capturing tab by value copies just its
    // two references.
    WhileShown(tabs, [&list, tab, type] {
      tab.chosen.SetActive(list.shopType == type);
      tab.button.SetActive(list.shopType != type);
    });
  }
}

void BuildSupplyCell(Object& root, Ref<Object> panel) {
  UiRect& cell = Put(UiRect::Of(root), Sized({kPopupInnerWidth, 200}));
  Paint(cell, kWell);
  root.Add<initBuyCellItem>().shop = panel;
  Icon(cell, "icon", At(Align::Left, {32, 0}, {140, 140}), "");
  Heading(cell, "count", At(Align::Left, {200, 0}, {240, 100}), "", 76).SetAlign(Align::Left);

  // The caption has to be the button itself, so its background is a sibling.
  const Spot spot = At(Align::Right, {-32, 0}, {300, 124});
  UiRect& back = Card(cell, "Back", spot, kGreen, 40);
  Label& caption = Banner(cell, "text", spot, "", 48, kGreen.lip);
  // Moves the caption into its background: 268 wide at 48 from the right edge, against 300 at 32,
  // leaves 16 free on both sides. Half the lip's height lifts it towards the middle of the face.
  Put(caption.Rectangle(), At(Align::Right, {-48, kLip / 2}, {268, 112}));
  // Being siblings, the two do not scale together by themselves, so the background takes over the
  // caption's scale whenever the press state changes.
  Tappable(caption.Rectangle()).onPressedChanged.Add(&back, [&back, &caption](bool) {
    back.Owner().SetLocalScale(caption.Owner().LocalScale());
  });
}

TiliAddChild& AddResourcePanel(UiRect& parent) {
  UiRect& root = HiddenLayer(parent, "ResourcePanel");
  root.Add<Appear>(0.8f);
  TiliAddChild& panel = root.Add<TiliAddChild>();
  // The layer's object is captured as a Ref by value, because the template makes its cells after
  // this function has returned.
  panel.ItemCell = {"Supply",
                    [owner = Ref(root.Owner())](Object& cell) { BuildSupplyCell(cell, owner); }};

  BuyConfig& offers = root.Add<BuyConfig>();
  offers.TCounts_0 = {1, 2, 3};
  offers.TCounts_1 = {2, 5, 10};
  offers.TCounts_2 = {1, 2, 3};
  offers.TTexts.assign(3, Localized("TAKE"));
  // Pushed in the order of kSupplies, whose index is also the kind that AddSupplies hands to
  // ShowType. Reordering that table therefore changes the pictures and the buttons together.
  for (const auto& [name, icon] : kSupplies) offers.TSprites.push_back(Sprite::Load(icon));

  // The panel finds its list as child 0 of child 1, and its "title" among its own children.
  UiRect& back = Box(root, "Back");
  Veil(back);
  UiRect& card = Card(back, "Card", Sized({kPopupWidth, 830}));
  CloseButton(card, {&panel, &TiliAddChild::Close});
  // Has to be the second child made on the root, with the list as its first child. It lies over
  // the card, not in it, so its place is counted from the root's centre: it reaches from 302 down
  // to -354, inside the card's 415 to -415.
  UiRect& view = Box(root, "View", At(Align::Center, {0, -26}, {kPopupInnerWidth, 656}));
  Box(view, "List", Strip(Align::Top, 0, 0))
      .SetPivot({0.5f, 0})
      .Add<VerticalLayout>(LineSettings{.spacing = kGap, .align = Align::Top});
  // The ribbon is made on the card and then moved to the root under the name looked for. Its place
  // is set after the move, since it is relative to the parent; 415 is half the card's 830, which
  // centres the title on the card's top edge.
  UiRect& title = Ribbon(card, "", kGreen).Rectangle();
  title.Owner().SetName("title").SetParent(root.Owner());
  Put(title, At(Align::Center, {0, 415}, {568, 124}));
  return panel;
}

void AddSupplies(UiRect& card, TiliAddChild& panel) {
  UiRect& strip =
      Plate(card, "Supplies", Strip(Align::Bottom, kLip + 24, kSuppliesHeight - 20, 30));
  Heading(strip, "Caption", Inset({.left = 36, .right = 410}), Localized("SUPPLIES"), 46)
      .SetAlign(Align::Left);
  UiRect& row = Row(strip, "Kinds", At(Align::Right, {-20, 0}, {370, 116}), 22);
  for (int kind = 0; kind < std::ssize(kSupplies); ++kind) {
    RoundButton(row, kSupplies[kind].first, Sized({100, 100 + kLip}), kSupplies[kind].second, kSnow,
                {&panel, [&panel, kind] { panel.ShowType(kind); }});
  }
}

}  // namespace

void OpenGifts(UI& ui) {
  ui.OpenGiftBox();
  // The layer is shown before the list is filled, because its first showing is what builds the
  // page.
  ui._giftShop->Owner().SetActive(true);
  ui._giftShop->Add(addGiftItem::kAllGifts);
}

void BuildGiftBox(UiRect& root, UI& ui, addGiftItem& list, TiliAddChild& supplies) {
  const PageParts page = Page(root, "GIFTS", kCandy, {&ui, [&ui] { ui.CloseGiftBox(); }});
  ShowNumber(Counter(page.header, "Crowns", At(Align::Left, {10, 34}, {190, 56}), "icons/crown")
                 .SetFontSize(38),
             PlayerData::currentCrown);
  ShowNumber(
      Counter(page.header, "Diamonds", At(Align::Left, {10, -34}, {190, 56}), "icons/diamond")
          .SetFontSize(38),
      PlayerData::currentDiamond);

  page.card.Owner().SetName("bg-2");
  ScrollView& view =
      Box(page.card, "background", Inset({30, 30, 30, kSuppliesHeight + kGap})).Add<ScrollView>();
  // Three columns of 296 and two gaps of 26 make 940, which is the page's 1000 less the inset of
  // 30 on both sides. The cell size matches the one that BuildCell gives a gift.
  view.MakeContent("layout").Add<GridLayout>(
      GridSettings{.cellSize = {296, 384}, .spacing = {26, 26}, .columns = 3});
  AddFilters(page.tabs, list, view, ui);
  AddSupplies(page.card, supplies);
}

void AddGiftBox(UiRect& parent, const Wiring& wiring) {
  UI& ui = wiring.ui;
  TiliAddChild& supplies = AddResourcePanel(parent);
  UiRect& root = LazyLayer(parent, "GiftBox",
                           {&ui, [&ui, &supplies](UiRect& root) {
                              // Looks the list up when the page is built, not here, as the
                              // component is added to the layer only after LazyLayer has returned.
                              BuildGiftBox(root, ui, *root.Owner().Get<addGiftItem>(), supplies);
                            }});
  // Below the supplies, which open over it.
  root.Owner().SetSiblingIndex(supplies.Owner().SiblingIndex());
  ui._giftShop = root.Add<addGiftItem>();
}

}  // namespace content::screens
