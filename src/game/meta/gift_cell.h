#pragma once

#include <map>
#include <vector>

#include "game/meta/gift_shop_config.h"
#include "game/meta/widgets.h"

/// One gift: shows its bundle and its price, and sells it on a click.
class initGiftItem1 : public hx::Component {
 public:
  /// Videos watched, and videos needed, for a gift that takes several.
  static int ADSLimitCount;
  static int ADSLimitCountMax;

  static void BuyOne(GiftItemType type, int value, bool withLimit);
  static void getItems(const std::map<GiftItemType, int>& items, bool withLimit);

  void OnStart() override;

  void Set(const GiftItemConfigInstanceCSV& config);
  const GiftItemConfigInstanceCSV& itemConfig() const { return _config; }
  void setIcon(GiftItemType type, int value);

  void Buy();
  /// True when the price has been taken. A video is only started: it grants by itself.
  bool pay(const GiftShopMoney& price);
  void startADS();

  /// The pictures of the price.
  hx::Sprite _spirit, _Crown, _Coin, _AD;
  /// The icons of the bundle.
  hx::Template Coin, Crown, Revive, Skin, Spirit, _spiritInifite, _reviveInifite;
  hx::Ref<hx::Object> ADICON, LimitCount, IMG, BG;
  /// A skin gift of value v has entry v - 2.
  std::vector<hx::Sprite> skinSprites;

 private:
  void setMoney(const GiftShopMoney& price);
  void setItemCount(const GiftItem& item);
  void setIcons(const GiftItem& item);
  void ShowVideoState();

  GiftItemConfigInstanceCSV _config;
};

/// Shows how many of a gift's videos have been watched.
class updateSeeAdText : public hx::Component {
 public:
  void OnFrame() override;

  hx::Ref<hx::Label> text;
};
