#include "game/meta/shop.h"

#include <algorithm>

#include "content/purchases/purchase_notice.h"
#include "content/purchases/purchases.h"
#include "content/screens/pieces.h"
#include "game/core/mc.h"
#include "game/meta/iap_handler.h"
#include "game/meta/pack_table.h"
#include "game/meta/support.h"
#include "sdk/purchases/brisko_iap_button_handler.h"
#include "sdk/purchases/iap_manager.h"

using namespace hx;
using namespace content::style;

namespace content::screens {
namespace {

/// How many packs stand side by side.
constexpr int kColumns = 2;

int RowsFor(size_t packs) { return std::max(1, static_cast<int>(packs + kColumns - 1) / kColumns); }

/// The packs share the page in a grid of two columns and as many rows as they need, however tall
/// the screen is.
Spot CellOf(size_t pack, int rows) {
  const int column = static_cast<int>(pack) % kColumns;
  const int row = static_cast<int>(pack) / kColumns;
  Spot spot = Inset(Padding::All(kGap / 2));
  spot.anchorMin =
      Vec2(static_cast<float>(column) / kColumns, 1 - static_cast<float>(row + 1) / rows);
  spot.anchorMax = spot.anchorMin + Vec2(1.0f / kColumns, 1.0f / rows);
  return spot;
}

/// The glow behind a pack's picture tells what it holds.
Color GlowOf(GiftItemType grants) {
  switch (grants) {
    case GiftItemType::Spirit: return kCoral.face;
    case GiftItemType::Revive: return kSky.face;
    default: return kSun.face;
  }
}

/// Tells the player that the store is busy, and how the purchase ended.
PurchaseNotice& AddNotice(UiRect& page) {
  auto& notice = page.Owner().Add<PurchaseNotice>();
  UiRect& pill = Pill(page, "PurchaseNotice", At(Align::Center, {0, -110}, {860, 120}));
  notice.text = Banner(pill, "Text", Inset({30, 30, 0, 0}), "", 44);
  notice.pill = pill.Owner();
  pill.Owner().SetActive(false);
  return notice;
}

void TellPurchase(BriskoSDK::BriskoIAPButtonHandler& buy, size_t pack, PurchaseNotice& notice) {
  buy._onPurchaseStarted.Bind({&notice, [&notice, pack] { notice.Began(pack); }});
  buy._onPurchaseSuccess.Bind({&notice, [&notice, pack] { notice.Ended(pack, {}); }});
  buy._onPurchaseFailed.Bind(
      {&notice, [&notice, &buy, pack] { notice.Ended(pack, buy.LastFailureReason()); }});
  WhenGranted(pack, {&notice, [&notice, pack] { notice.Granted(pack); }});
}

IAPButtonHandler& AddPack(UiRect& grid, size_t pack, PurchaseNotice& notice) {
  const PackRow& row = PackTable()[pack];
  const int rows = RowsFor(PackTable().size());
  // Cells of a grid of more than two rows are shorter, and all that is in them smaller.
  const float fit = std::min(1.0f, 2.0f / static_cast<float>(rows));
  UiRect& cell = Plate(grid, row.CellName(), CellOf(pack, rows));
  Button& button = Tappable(cell);
  Heading(cell, "Caption", Strip(Align::Top, 16 * fit, 56 * fit, kGap), Localized(row.captionKey),
          40 * fit, kSoftInk);
  Showpiece(cell, "Picture", At(Align::Center, Vec2(0, 56) * fit, Vec2(250) * fit), row.icon,
            GlowOf(row.grants).WithAlpha(0.6f));

  IAPButtonHandler& handler = cell.Add<IAPButtonHandler>();
  handler.type = static_cast<IapType>(pack);
  handler.textCount = Banner(
      cell, "Count", At(Align::Center, Vec2(0, -66) * fit, Vec2(360, 90) * fit), "", 72 * fit);
  UiRect& tag =
      Card(cell, "PriceTag", Strip(Align::Bottom, 22 * fit, 108 * fit, 36), kGreen, kWellRadius);
  auto& buy = cell.Add<BriskoSDK::BriskoIAPButtonHandler>();
  buy._product = PackProduct(pack);
  buy._button = button;
  buy._priceText = Banner(tag, "Price", Inset({20 * fit, 20 * fit, 0, kLip * fit}),
                          Localized("BUY"), 48 * fit, kGreen.lip);
  TellPurchase(buy, pack, notice);
  return handler;
}

void AddPacks(UiRect& card, ShopShowControll& shop, const Wiring& wiring) {
  UI& ui = wiring.ui;
  UiRect& page = Box(card, "Packs");
  shop.shopObj = page.Owner();
  UiRect& grid = Box(page, "Grid", Inset({20, 20, 20, 174}));
  PurchaseNotice& notice = AddNotice(page);
  for (size_t pack = 0; pack < PackTable().size(); ++pack) {
    IAPButtonHandler& handler = AddPack(grid, pack, notice);
    const bool isLife = PackTable()[pack].grants == GiftItemType::Spirit;
    (isLife ? shop.buttonsLife : shop.buttonsShields).push_back(handler.Owner());
  }

  Button& gifts =
      PushButton(page, "MoreGifts", At(Align::Bottom, {0, 40}, {kButtonSize.x, 120}),
                 {Localized("GIFTS"), "icons/gift", kPale}, {&ui, [&ui] { OpenGifts(ui); }})
          .button;
  // Only the shop keeps swipes from turning the tower behind it.
  WhenShown(page, [&gifts] { SetShown(gifts, mc::State != UserState::PLAYING); });
}

}  // namespace

void AddShop(UiRect& parent, const Wiring& wiring) {
  UI& ui = wiring.ui;
  UiRect& root = HiddenLayer(parent, "ShopBox");
  ShopShowControll& shop = root.Add<ShopShowControll>();
  ui.ShopBox = root.Owner();
  ui.shopShowControll = shop;

  // Of the ways to close a box, only this one brings the round's screen back.
  const PageParts page = Page(root, "SHOP", kViolet, {&ui, [&ui] { ui.CloseGiftBox(); }});
  const TabParts packs =
      Tab(page.tabs, "PacksTab", "PACKS", 420, {&shop, [&shop] { shop.ShowShop(); }});
  const TabParts skins =
      Tab(page.tabs, "SkinsTab", "SKINS", 420, {&shop, &ShopShowControll::ShowGift});
  shop.shopBt = packs.button;
  shop.shopBack = packs.chosen;
  shop.giftBt = skins.button;
  shop.giftBack = skins.chosen;
  wiring.purchases._iapObjects.push_back(packs.button.Parent());

  AddPacks(page.card, shop, wiring);
  AddSkinList(page.card, wiring);
}

}  // namespace content::screens
