/*
 * Opens the shop on one of its two tabs and handles the VIP offer. Both entries end in `OpenTab`,
 * which clears the other boxes first and then shows one tab's content and hides the other's.
 */
#include "game/meta/shop.h"

#include "game/core/mc.h"
#include "game/meta/skin_setting.h"
#include "game/meta/support.h"
#include "game/meta/ui.h"
#include "studio/bridge/iap_switcher.h"

using namespace hx;

namespace {

constexpr int kPackTab = 0;
constexpr int kSkinTab = 1;

}  // namespace

void ShopShowControll::ShowShop(int) {
  // Tested before anything is hidden, so a refused call leaves the current screen as it was. The
  // skin tab has no such condition.
  if (!TarsenSDKAddition::IAPSwitcher::IsIapsEnabled()) return;
  for (const Ref<Object>& button : buttonsLife) SetShown(button, true);
  for (const Ref<Object>& button : buttonsShields) SetShown(button, true);
  OpenTab(kPackTab);
}

void ShopShowControll::ShowGift() { OpenTab(kSkinTab); }

void ShopShowControll::OpenTab(int tab) {
  UI& ui = *UI::Instance();
  ui.OpenSecondBox();
  // Fits the list as it was last built.
  if (tab == kSkinTab) skin_setting->mUpdate(true);
  ui.gameScence->SetActive(false);
  shopObj->SetActive(tab == kPackTab);
  SetShown(skin_setting, tab == kSkinTab);
  HideType(tab);
  Owner().SetActive(true);
}

void ShopShowControll::HideType(int tab) {
  const bool onSkins = tab == kSkinTab;
  giftBack->SetActive(onSkins);
  shopBt->SetActive(onSkins);
  shopBack->SetActive(!onSkins);
  giftBt->SetActive(!onSkins);
}

void BuyVip::Buy() {
  mc::setPrefs("vip", 1);
  SetShown(UI::Instance()->_VIP_Button, false);
  Owner().SetActive(false);
  PlayPurchaseSound();
}
