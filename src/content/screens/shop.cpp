#include "game/meta/shop.h"

#include "content/purchases/purchase_notice.h"
#include "content/purchases/purchases.h"
#include "content/screens/pieces.h"
#include "game/core/mc.h"
#include "game/meta/iap_handler.h"
#include "game/meta/support.h"
#include "sdk/purchases/brisko_iap_button_handler.h"
#include "sdk/purchases/iap_manager.h"

using namespace hx;
using namespace content::style;

namespace content::screens {
namespace {

struct Pack {
  IapType type;
  std::string_view name;
  std::string_view icon;
  std::string_view captionKey;
  Color glow;
};

constexpr Pack kPacks[] = {
    {IapType::LIFE_SMALL, "LifeSmallPack", "icons/heart", "STAMINA", kCoral.face},
    {IapType::LIFE_LARGE, "LifeLargePack", "icons/hearts", "STAMINA", kCoral.face},
    {IapType::REVIVE_SMALL, "ReviveSmallPack", "icons/shield", "REVIVES", kSky.face},
    {IapType::REVIVE_LARGE, "ReviveLargePack", "icons/shields", "REVIVES", kSky.face},
};

/// The packs share the page in quarters, however tall the screen is.
Spot QuarterOf(IapType type) {
  const int index = static_cast<int>(type);
  Spot spot = Inset(Padding::All(kGap / 2));
  spot.anchorMin = Vec2(index % 2, 1 - index / 2) / 2.0f;
  spot.anchorMax = spot.anchorMin + 0.5f;
  return spot;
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

void TellPurchase(BriskoSDK::BriskoIAPButtonHandler& buy, PurchaseNotice& notice) {
  constexpr float kShown = 2.5f;
  buy._onPurchaseStarted.Bind({&notice, [&notice] { notice.Show(Localized("PURCHASE_WAITING")); }});
  buy._onPurchaseSuccess.Bind(
      {&notice, [&notice] { notice.Show(Localized("PURCHASE_DONE"), kShown); }});
  buy._onPurchaseFailed.Bind(
      {&notice, [&notice, &buy] {
         const bool unsaved = buy.LastFailureReason() == BriskoSDK::IAPManager::kNotRecordedReason;
         notice.Show(Localized(unsaved ? "PURCHASE_NOT_SAVED" : "PURCHASE_NONE"), kShown);
       }});
}

IAPButtonHandler& AddPack(UiRect& grid, const Pack& pack, PurchaseNotice& notice) {
  UiRect& cell = Plate(grid, std::string(pack.name), QuarterOf(pack.type));
  Button& button = Tappable(cell);
  Heading(cell, "Caption", Strip(Align::Top, 16, 56, kGap), Localized(pack.captionKey), 40,
          kSoftInk);
  Showpiece(cell, "Picture", At(Align::Center, {0, 56}, {250, 250}), pack.icon,
            pack.glow.WithAlpha(0.6f));

  IAPButtonHandler& handler = cell.Add<IAPButtonHandler>();
  handler.type = pack.type;
  handler.textCount = Banner(cell, "Count", At(Align::Center, {0, -66}, {360, 90}), "", 72);
  UiRect& tag = Card(cell, "PriceTag", Strip(Align::Bottom, 22, 108, 36), kGreen, kWellRadius);
  auto& buy = cell.Add<BriskoSDK::BriskoIAPButtonHandler>();
  buy._product = PackProduct(pack.type);
  buy._button = button;
  buy._priceText = Banner(tag, "Price", Inset({20, 20, 0, kLip}), Localized("BUY"), 48, kGreen.lip);
  TellPurchase(buy, notice);
  return handler;
}

void AddPacks(UiRect& card, ShopShowControll& shop, const Wiring& wiring) {
  UI& ui = wiring.ui;
  UiRect& page = Box(card, "Packs");
  shop.shopObj = page.Owner();
  UiRect& grid = Box(page, "Grid", Inset({20, 20, 20, 174}));
  PurchaseNotice& notice = AddNotice(page);
  for (const Pack& pack : kPacks) {
    IAPButtonHandler& handler = AddPack(grid, pack, notice);
    wiring.result.packs[static_cast<size_t>(pack.type)] = handler;
    const bool isLife = pack.type == IapType::LIFE_SMALL || pack.type == IapType::LIFE_LARGE;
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
