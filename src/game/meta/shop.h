#pragma once

#include <vector>

#include "engine/scene/object.h"

class SkinSetting;

/// The shop screen with its two tabs: the packs and the skins.
class ShopShowControll : public hx::Component {
 public:
  /// Opens the packs. Does nothing while purchases are switched off.
  void ShowShop(int unused = 0);
  /// Opens the skins.
  void ShowGift();
  /// Marks the skin tab as chosen for 1, else the pack tab.
  void HideType(int tab);

  hx::Ref<SkinSetting> skin_setting;
  hx::Ref<hx::Object> shopObj;
  /// Each tab is a button while the other is chosen, and a background while it is chosen itself.
  hx::Ref<hx::Object> shopBt, giftBt, shopBack, giftBack;
  std::vector<hx::Ref<hx::Object>> buttonsLife, buttonsShields;

 private:
  void OpenTab(int tab);
};

/// Makes the player a VIP, which costs nothing, and takes the offer off the screen.
class BuyVip : public hx::Component {
 public:
  void Buy();
};
